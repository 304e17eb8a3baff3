#pragma once

#include <memory>

#include "app/game_states/AOverlayGameState.h"

namespace clamber {

class IGameScenesProvider;
class IUiScreenService;

// After a death: the lose screen, with its checkpoint button while the level has a checkpoint to go on from.
// A loss stores nothing.
class GameStateLose final : public AOverlayGameState {
public:
    GameStateLose() : AOverlayGameState(ELevelHold::Running) {}

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::IObservable<engine::Unit>& OnRestart() { return _onRestart; }
    engine::IObservable<engine::Unit>& OnCheckPoint() { return _onCheckPoint; }

private:
    engine::Task<> ShowAsync() override;
    engine::Task<> LeaveAsync() override;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onRestart;
    engine::Subject<engine::Unit> _onCheckPoint;
};

}  // namespace clamber
