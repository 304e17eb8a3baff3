#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/level/IGameModeScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace clamber {

class BoostersUI;
class MoneyDisplayView;

// The HUD of a running level: the level's coins out of its total, the run's time in whole seconds, the active
// boosters' indicators, and the back (pause) and shop buttons.
class MainGameModeScreen : public ABaseScreen, public IMainGameModeScreen, public IGameModeScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::IObservable<engine::Unit>& OnBack() override;
    engine::IObservable<engine::Unit>& OnShop() override;
    // A second attachment replaces the first.
    IMainGameModeScreen& AttachGame(IMainGameMode& mainGameMode) override;
    IMainGameModeScreen& SetTimerEnabled(bool isEnabled) override;
    IMainGameModeScreen& SetShopEnabled(bool isEnabled) override;

private:
    engine::Button* _backButton = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::GameObject* _timeContainer = nullptr;
    engine::Text* _timeText = nullptr;
    MoneyDisplayView* _moneyDisplay = nullptr;
    BoostersUI* _boostersUI = nullptr;

    // The subscriptions of the current attachment; none before the first.
    std::unique_ptr<DisposablesCache> _disposableCache;
};

}  // namespace clamber
