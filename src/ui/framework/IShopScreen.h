/*
 * Adds to the common screen contract one event stream, for going back.
 */
#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The skin shop.
class IShopScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
};

}  // namespace clamber
