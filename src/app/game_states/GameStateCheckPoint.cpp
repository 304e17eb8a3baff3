#include "app/game_states/GameStateCheckPoint.h"

#include "engine/core/Time.h"
#include "platform/ISettingsService.h"
#include "ui/framework/ICheckPointScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameStateCheckPoint::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                                    std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                                    std::shared_ptr<ISettingsService> settingsService) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
    _settingsService = std::move(settingsService);
}

engine::Task<> GameStateCheckPoint::OnEnterAsync() {
    engine::Time::SetTimeScale(0);
    _prevSoundState = _settingsService->SoundEnabled().Value();
    _settingsService->SoundEnabled().SetValue(false);
    co_await _uiScreenService->ShowScreen<ICheckPointScreen>(
        [this](ICheckPointScreen& screen) {
            _disposablesCache.Add(screen.OnContinue().Subscribe([this](const engine::Unit&) { _onContinue.OnNext(); }));
            _disposablesCache.Add(screen.OnSave().Subscribe([this](const engine::Unit&) { _onSave.OnNext(); }));
        },
        false, false);
}

engine::Task<> GameStateCheckPoint::OnExitAsync() {
    _settingsService->SoundEnabled().SetValue(_prevSoundState);
    engine::Time::SetTimeScale(1);
    _disposablesCache.DisposeAll();
    co_return;
}

}  // namespace clamber
