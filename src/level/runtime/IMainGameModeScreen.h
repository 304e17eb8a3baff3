#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

class IMainGameMode;

// The HUD of a running level: coins, time, boosters, the back and shop buttons.
class IMainGameModeScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
    virtual engine::IObservable<engine::Unit>& OnShop() = 0;
    virtual IMainGameModeScreen& AttachGame(IMainGameMode& mainGameMode) = 0;
    virtual IMainGameModeScreen& SetTimerEnabled(bool isEnabled) = 0;
    virtual IMainGameModeScreen& SetShopEnabled(bool isEnabled) = 0;
};

}  // namespace clamber
