#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// After a loss: restart, or go on from the checkpoint.
class ILoseScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnRestart() = 0;
    virtual engine::IObservable<engine::Unit>& OnCheckPoint() = 0;
    // Shows or hides the checkpoint button.
    virtual ILoseScreen& SetCheckPointState(bool state) = 0;
};

}  // namespace clamber
