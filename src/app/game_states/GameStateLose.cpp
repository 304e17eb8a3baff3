/*
 * Shows the lose screen, its checkpoint button set from the loaded level, and hides it on leaving.
 * No settings service is taken, since a Running hold touches neither the time nor the sound.
 */
#include "app/game_states/GameStateLose.h"

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameScenesProvider.h"
#include "level/runtime/IMainGameMode.h"
#include "ui/framework/ILoseScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStateLose::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                              std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

engine::Task<> GameStateLose::ShowAsync() {
    co_await _uiScreenService->ShowScreen<ILoseScreen>(
        [this](ILoseScreen& screen) {
            using State = IMainGameMode::ECheckPointState;
            // Read while the screen is set up, so the button follows the level's state at this
            // showing.
            State state = LoadedMainGameMode(*_gameScenesProvider).CheckPointState().Value();
            screen.SetCheckPointState(state == State::Available || state == State::Confirmed);
            Forward(screen.OnRestart(), _onRestart);
            Forward(screen.OnCheckPoint(), _onCheckPoint);
        },
        false, false);
}

engine::Task<> GameStateLose::LeaveAsync() {
    // Unlike the pause and checkpoint states, this one takes its own screen down; its buttons are
    // already unsubscribed by now.
    co_await _uiScreenService->HideCurrentScreen(false);
}

}  // namespace clamber
