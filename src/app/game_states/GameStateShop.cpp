/*
 * Runs the in-level shop: showing the screen hands it the loaded level's player effects and passes
 * its close signal on as the state's back signal.
 */
#include "app/game_states/GameStateShop.h"

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameScenesProvider.h"
#include "level/runtime/IMainGameMode.h"
#include "ui/framework/IIngameShopScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStateShop::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                              std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

engine::Task<> GameStateShop::ShowAsync() {
    co_await _uiScreenService->ShowScreen<IIngameShopScreen>(
        [this](IIngameShopScreen& screen) {
            // Looked up on each showing, so the effects belong to the level loaded now; without
            // one this throws.
            screen.AttachEffects(LoadedMainGameMode(*_gameScenesProvider).PlayerEffects());
            Forward(screen.OnClose(), _onBack);
        },
        false, false);
}

}  // namespace clamber
