#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// Sound, vibration and language.
class ISettingsScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
};

}  // namespace clamber
