/*
 * Turns the pause menu's choices into event streams without a value, so a subscriber learns only
 * that a choice was made; the setter returns the screen for chaining.
 */
#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The pause menu of a level.
class IPauseScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
    virtual engine::IObservable<engine::Unit>& OnContinue() = 0;
    virtual engine::IObservable<engine::Unit>& OnRestart() = 0;
    virtual engine::IObservable<engine::Unit>& OnCheckPoint() = 0;
    virtual IPauseScreen& SetCheckPointEnabled(bool state) = 0;
};

}  // namespace clamber
