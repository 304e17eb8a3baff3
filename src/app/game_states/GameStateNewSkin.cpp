#include "app/game_states/GameStateNewSkin.h"

#include "engine/core/Time.h"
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

engine::Task<> GameStateNewSkin::OnEnterAsync() {
    engine::Time::SetTimeScale(0);
    co_await _popupService->ShowPopup<INewSkinPopup>([this](INewSkinPopup& popup) {
        _disposablesCache.Add(popup.OnClosed().Subscribe([this](const engine::Unit&) { _onGoToShop.OnNext(); }));
    });
}

engine::Task<> GameStateNewSkin::OnExitAsync() {
    engine::Time::SetTimeScale(1);
    _disposablesCache.DisposeAll();
    co_await _popupService->HideCurrentPopup();
}

}  // namespace clamber
