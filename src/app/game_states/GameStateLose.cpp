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

engine::Task<> GameStateLose::OnEnterAsync() {
    co_await _uiScreenService->ShowScreen<ILoseScreen>(
        [this](ILoseScreen& screen) {
            using State = IMainGameMode::ECheckPointState;
            State state = LoadedMainGameMode(*_gameScenesProvider).CheckPointState().Value();
            screen.SetCheckPointState(state == State::Available || state == State::Confirmed);
            _disposablesCache.Add(screen.OnRestart().Subscribe([this](const engine::Unit&) { _onRestart.OnNext(); }));
            _disposablesCache.Add(
                screen.OnCheckPoint().Subscribe([this](const engine::Unit&) { _onCheckPoint.OnNext(); }));
        },
        false, false);
}

engine::Task<> GameStateLose::OnExitAsync() {
    _disposablesCache.DisposeAll();
    co_await _uiScreenService->HideCurrentScreen(false);
}

}  // namespace clamber
