#include "app/game_states/GameStatePause.h"

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameScenesProvider.h"
#include "engine/core/Time.h"
#include "level/runtime/IMainGameMode.h"
#include "platform/ISettingsService.h"
#include "ui/framework/IPauseScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStatePause::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                               std::shared_ptr<ISettingsService> settingsService,
                               std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _uiScreenService = std::move(uiScreenService);
    _settingsService = std::move(settingsService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

engine::Task<> GameStatePause::OnEnterAsync() {
    engine::Time::SetTimeScale(0);
    _prevSoundState = _settingsService->SoundEnabled().Value();
    _settingsService->SoundEnabled().SetValue(false);
    co_await _uiScreenService->ShowScreen<IPauseScreen>(
        [this](IPauseScreen& screen) {
            using State = IMainGameMode::ECheckPointState;
            State state = LoadedMainGameMode(*_gameScenesProvider).CheckPointState().Value();
            screen.SetCheckPointEnabled(state == State::Available || state == State::Confirmed);
            _disposablesCache.Add(screen.OnContinue().Subscribe([this](const engine::Unit&) { _onContinue.OnNext(); }));
            _disposablesCache.Add(screen.OnBack().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
            _disposablesCache.Add(screen.OnRestart().Subscribe([this](const engine::Unit&) { _onRestart.OnNext(); }));
            _disposablesCache.Add(
                screen.OnCheckPoint().Subscribe([this](const engine::Unit&) { _onCheckPoint.OnNext(); }));
        },
        false, false);
}

engine::Task<> GameStatePause::OnExitAsync() {
    _settingsService->SoundEnabled().SetValue(_prevSoundState);
    _disposablesCache.DisposeAll();
    engine::Time::SetTimeScale(1);
    co_return;
}

}  // namespace clamber
