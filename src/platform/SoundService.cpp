/*
 * Sets the current audio system's volume to 0 or 1; without a system the request is dropped, not
 * remembered.
 */
#include "platform/SoundService.h"

#include "engine/audio/AudioSystem.h"

namespace clamber {

void SoundService::SoundOff() {
    if (engine::AudioSystem* audio = engine::AudioSystem::TryCurrent()) {
        audio->SetVolume(0);
    }
}

void SoundService::SoundOn() {
    if (engine::AudioSystem* audio = engine::AudioSystem::TryCurrent()) {
        audio->SetVolume(1);
    }
}

}  // namespace clamber
