/*
 * Turns SDL's application and window events into one paused flag and publishes its changes.
 * HandleEvent picks the state, and SetPaused drops repeats.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Engine.h"

namespace engine {

AppLifecycle& AppLifecycle::Current() {
    return Engine::CurrentService<AppLifecycle>();
}

void AppLifecycle::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                SetPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                SetPaused(false);
            }
            break;
        default:
            break;
    }
}

void AppLifecycle::SetPaused(bool paused) {
    // Several events can report one switch: WILLENTERBACKGROUND publishes true, and the
    // DIDENTERBACKGROUND after it stops here.
    if (paused == _paused) {
        return;
    }
    // Set before publishing, so a subscriber that asks paused() gets the new state.
    _paused = paused;
    _pauseChanged.OnNext(paused);
}

}  // namespace engine
