#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The offer to keep a reached checkpoint.
class ICheckPointScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnContinue() = 0;
    // The checkpoint was paid for.
    virtual engine::IObservable<engine::Unit>& OnSave() = 0;
};

}  // namespace clamber
