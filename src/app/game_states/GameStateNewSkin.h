#pragma once

#include <memory>

#include "app/game_states/AOverlayGameState.h"

namespace clamber {

class IGameScenesProvider;
class IPopupService;
class IUiScreenService;

// A new skin won, presented in its popup over the frozen level; closing the popup leads to the shop.
class GameStateNewSkin final : public AOverlayGameState {
public:
    GameStateNewSkin() : AOverlayGameState(ELevelHold::Frozen) {}

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<IPopupService> popupService);

    engine::IObservable<engine::Unit>& OnGoToShop() { return _onGoToShop; }

private:
    engine::Task<> ShowAsync() override;
    engine::Task<> LeaveAsync() override;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::shared_ptr<IPopupService> _popupService;
    engine::Subject<engine::Unit> _onGoToShop;
};

}  // namespace clamber
