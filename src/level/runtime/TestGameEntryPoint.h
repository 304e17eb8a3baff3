#pragma once

#include "engine/di/IAsyncStartable.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/CompositeDisposable.h"

namespace clamber {

class IGameContext;
class IMainGameMode;
class StandaloneLevelOverlay;

// Runs a level scene opened by itself: initialises its level controller, shows the overlay attached to it, and
// plays run after run. A loss with a checkpoint reached confirms it and goes on from there, as a player who
// saves it would; any other end, and the back key, start again from scratch (the restart after an end waits a
// frame). A portal can't take the player to
// another segment here (segments are loaded by the game's level flow); it is logged.
class TestGameEntryPoint final : public engine::IAsyncStartable, public engine::IDisposableService {
public:
    TestGameEntryPoint(IGameContext& context, StandaloneLevelOverlay* overlay);

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnWin();
    void OnLose();
    void Restart();
    // Leaves the frame of the end to whoever else watches it (the run's outcome is read there).
    engine::Task<> RestartNextFrame(bool fromCheckPoint);

    IGameContext& _context;
    IMainGameMode* _mode = nullptr;
    StandaloneLevelOverlay* _overlay;
    engine::CompositeDisposable _subscriptions;
    engine::CancellationToken _lifetime;  // cancelled when the level's scope goes
};

}  // namespace clamber
