#pragma once

#include "common/ICharacterEffects.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The boosters shop inside a level.
class IIngameShopScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnClose() = 0;
    // The effects the shop adds to and reads: the level's player's.
    virtual void AttachEffects(ICharacterEffects& effects) = 0;
};

}  // namespace clamber
