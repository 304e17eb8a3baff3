#pragma once

#include <memory>

#include "app/game_states/AOverlayGameState.h"

namespace clamber {

class IGameScenesProvider;
class IUiScreenService;

// The boosters shop over the frozen level; boosters bought there act on the running level. The HUD shown by the
// playing state replaces the shop screen.
class GameStateShop final : public AOverlayGameState {
public:
    GameStateShop() : AOverlayGameState(ELevelHold::Frozen) {}

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::IObservable<engine::Unit>& OnBack() { return _onBack; }

private:
    engine::Task<> ShowAsync() override;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onBack;
};

}  // namespace clamber
