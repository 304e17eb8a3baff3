#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace clamber {

// The player's switches and the display language. The switches live for the run: nothing here is saved.
class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    // Readable and writable by anyone: the settings screen binds its toggles to them, and the game states mute
    // the sound while paused and restore it afterwards.
    virtual engine::ReactiveProperty<bool>& SoundEnabled() = 0;
    virtual engine::ReactiveProperty<bool>& VibrationEnabled() = 0;
    // "English" becomes "Russian"; any other language becomes "English".
    virtual void ChangeLanguage() = 0;
};

}  // namespace clamber
