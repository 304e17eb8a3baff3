#pragma once

#include <cstdint>

#include "engine/reactive/IObservable.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The age screen of the first start: the user picks an age on a wheel and applies it.
class INeutralScreen : public virtual IUiScreen {
public:
    // Each applied age, in years (never 0: the apply button is disabled until a real age is picked).
    virtual engine::IObservable<int32_t>& OnAgeChosen() = 0;
};

}  // namespace clamber
