/*
 * Shows the checkpoint screen and passes its two buttons on as the state's events. It saves
 * nothing itself: OnSave only reports the player's choice.
 */
#include "app/game_states/GameStateCheckPoint.h"

#include "ui/framework/ICheckPointScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStateCheckPoint::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                                    std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                                    std::shared_ptr<ISettingsService> settingsService) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
    // The base class's field. It must be set before the first entry, because the silent hold reads
    // the sound setting through it before ShowAsync runs.
    _settingsService = std::move(settingsService);
}

engine::Task<> GameStateCheckPoint::ShowAsync() {
    co_await _uiScreenService->ShowScreen<ICheckPointScreen>(
        [this](ICheckPointScreen& screen) {
            Forward(screen.OnContinue(), _onContinue);
            Forward(screen.OnSave(), _onSave);
        },
        false, false);
}

}  // namespace clamber
