#pragma once

#include <memory>

#include "app/game_states/AOverlayGameState.h"

namespace clamber {

class IGameScenesProvider;
class ISettingsService;
class IUiScreenService;

// The offer to keep the checkpoint reached, over a frozen, silent level. What the screen asks before it reports a
// save (a rewarded ad) is the screen's business. The screen stays until the next state's screen replaces it.
class GameStateCheckPoint final : public AOverlayGameState {
public:
    GameStateCheckPoint() : AOverlayGameState(ELevelHold::FrozenAndSilent) {}

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<ISettingsService> settingsService);

    engine::IObservable<engine::Unit>& OnSave() { return _onSave; }
    engine::IObservable<engine::Unit>& OnContinue() { return _onContinue; }

private:
    engine::Task<> ShowAsync() override;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onSave;
    engine::Subject<engine::Unit> _onContinue;
};

}  // namespace clamber
