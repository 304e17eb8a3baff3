/*
 * Shows the new skin popup and turns its closing into the event that leads to the shop.
 */
#include "app/game_states/GameStateNewSkin.h"

#include "ui/framework/INewSkinPopup.h"
#include "ui/framework/IPopupService.h"

namespace clamber {

void GameStateNewSkin::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                                 std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                                 std::shared_ptr<IPopupService> popupService) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
    _popupService = std::move(popupService);
}

engine::Task<> GameStateNewSkin::ShowAsync() {
    co_await _popupService->ShowPopup<INewSkinPopup>(
        [this](INewSkinPopup& popup) { Forward(popup.OnClosed(), _onGoToShop); });
}

engine::Task<> GameStateNewSkin::LeaveAsync() {
    // AOverlayGameState has already dropped the subscription to OnClosed, so hiding the popup here
    // can't ask for the shop a second time.
    co_await _popupService->HideCurrentPopup();
}

}  // namespace clamber
