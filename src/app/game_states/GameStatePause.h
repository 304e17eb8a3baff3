#pragma once

#include <memory>

#include "app/game_states/AOverlayGameState.h"

namespace clamber {

class IGameScenesProvider;
class ISettingsService;
class IUiScreenService;

// The pause screen over a frozen, silent level. Leaving brings back the time and the sound as they were; the
// pause screen stays until the next state's screen replaces it.
class GameStatePause final : public AOverlayGameState {
public:
    GameStatePause() : AOverlayGameState(ELevelHold::FrozenAndSilent) {}

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService, std::shared_ptr<ISettingsService> settingsService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::IObservable<engine::Unit>& OnRestart() { return _onRestart; }
    engine::IObservable<engine::Unit>& OnContinue() { return _onContinue; }
    engine::IObservable<engine::Unit>& OnBack() { return _onBack; }
    engine::IObservable<engine::Unit>& OnCheckPoint() { return _onCheckPoint; }

private:
    engine::Task<> ShowAsync() override;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onRestart;
    engine::Subject<engine::Unit> _onContinue;
    engine::Subject<engine::Unit> _onBack;
    engine::Subject<engine::Unit> _onCheckPoint;
};

}  // namespace clamber
