#pragma once

#include <SDL_events.h>

#include "engine/reactive/Subject.h"

namespace engine {

// Tells the game when the application goes to the background (true) and comes back (false): a phone's
// background events, and on desktops the window losing and regaining focus. Each change is published once.
class AppLifecycle {
public:
    static AppLifecycle& Current();

    // The window's event loop hands every SDL event here.
    void HandleEvent(const SDL_Event& event);
    void SetPaused(bool paused);
    bool paused() const { return _paused; }
    IObservable<bool>& OnApplicationPause() { return _pauseChanged; }

private:
    friend class Engine;
    AppLifecycle() = default;
    bool _paused = false;
    Subject<bool> _pauseChanged;
};

}  // namespace engine
