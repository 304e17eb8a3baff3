#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The first-run tutorial, shown instead of a level on the first start.
class IFirstTutorialScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnClose() = 0;
    virtual engine::IObservable<engine::Unit>& OnStart() = 0;
};

}  // namespace clamber
