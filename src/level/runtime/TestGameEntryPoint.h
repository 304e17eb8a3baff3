#pragma once

#include <memory>

#include "engine/di/IAsyncStartable.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/CompositeDisposable.h"

namespace clamber {

class IGameContext;
class IMainGameMode;
class IMainGameModeScreen;
class IUiScreenService;
class StandaloneLevelOverlay;

// Runs a level scene opened by itself: initialises its level controller, shows the overlay attached to it (or,
// when the level's test-mode installers provide a screen service, the game's HUD instead), and plays run after
// run. A loss with a checkpoint reached confirms it and goes on from there, as a player who
// saves it would; any other end, and the back key, start again from scratch (the restart after an end waits a
// frame). A portal can't take the player to
// another segment here (segments are loaded by the game's level flow); it is logged.
class TestGameEntryPoint final : public engine::IAsyncStartable, public engine::IDisposableService {
public:
    // `screens` may be null: then the overlay shows the level.
    TestGameEntryPoint(IGameContext& context, StandaloneLevelOverlay* overlay,
                       std::shared_ptr<IUiScreenService> screens = nullptr);

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnWin();
    void OnLose();
    void Restart();
    void AttachHud(IMainGameModeScreen& hud);
    // Leaves the frame of the end to whoever else watches it (the run's outcome is read there).
    engine::Task<> RestartNextFrame(bool fromCheckPoint);

    IGameContext& _context;
    IMainGameMode* _mode = nullptr;
    StandaloneLevelOverlay* _overlay;
    std::shared_ptr<IUiScreenService> _screens;
    engine::CompositeDisposable _subscriptions;
    engine::CancellationToken _lifetime;  // cancelled when the level's scope goes
};

}  // namespace clamber
