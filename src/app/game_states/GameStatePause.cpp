/*
 * Shows the pause screen and passes its four buttons on as events. The base class freezes and
 * silences the level before ShowAsync and undoes both on exit, so only the wiring is left here.
 */
#include "app/game_states/GameStatePause.h"

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameScenesProvider.h"
#include "level/runtime/IMainGameMode.h"
#include "ui/framework/IPauseScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStatePause::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                               std::shared_ptr<ISettingsService> settingsService,
                               std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _uiScreenService = std::move(uiScreenService);
    // Goes into the base class's field, which the silent hold uses on entry and on exit: Construct
    // has to come first.
    _settingsService = std::move(settingsService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

engine::Task<> GameStatePause::ShowAsync() {
    co_await _uiScreenService->ShowScreen<IPauseScreen>(
        [this](IPauseScreen& screen) {
            using State = IMainGameMode::ECheckPointState;
            State state = LoadedMainGameMode(*_gameScenesProvider).CheckPointState().Value();
            // A confirmed checkpoint can be returned to as well as an available one. GameStateLose
            // makes the same test, so the two should change together.
            screen.SetCheckPointEnabled(state == State::Available || state == State::Confirmed);
            Forward(screen.OnContinue(), _onContinue);
            Forward(screen.OnBack(), _onBack);
            Forward(screen.OnRestart(), _onRestart);
            Forward(screen.OnCheckPoint(), _onCheckPoint);
        },
        false, false);
}

}  // namespace clamber
