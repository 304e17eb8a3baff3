/*
 * Plays a short rumble on the first haptic device, which is looked for and opened at the first
 * impact and then kept until Shutdown.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

SDL_Haptic* gDevice = nullptr;
bool gLookedForDevice = false;

// A medium impact: half strength for 40 ms.
constexpr float kStrength = 0.5f;
constexpr Uint32 kMilliseconds = 40;

}  // namespace

void Haptics::MediumImpact() {
    if (!gLookedForDevice) {
        // Set before trying, so a failed search isn't repeated, or logged, on each impact.
        gLookedForDevice = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            gDevice = SDL_HapticOpen(0);
            // A device that can't rumble is closed and treated as none.
            if (gDevice != nullptr && SDL_HapticRumbleInit(gDevice) != 0) {
                SDL_HapticClose(gDevice);
                gDevice = nullptr;
            }
        }
        if (gDevice == nullptr) {
            Log::Info("No haptic device: vibration does nothing");
        }
    }
    if (gDevice != nullptr) {
        SDL_HapticRumblePlay(gDevice, kStrength, kMilliseconds);
    }
}

void Haptics::Shutdown() {
    if (gDevice != nullptr) {
        SDL_HapticClose(gDevice);
        gDevice = nullptr;
    }
    // Lets a later impact search again.
    gLookedForDevice = false;
}

}  // namespace engine
