#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/PortalRequest.h"
#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IBackgroundMusicService;
class IGameContext;
class IGameScenesProvider;
class ILevelMetaDataService;
class ILevelsStatusService;
class ILoadingScreenService;
class IMainGameModeScreen;
class IUiScreenService;
class IWalkthroughService;

// Playing the level. By its mode an entry first loads content (the next level, the next segment of this level,
// a money level, or this "Snow" level again from its first segment), then shows the HUD attached to the level
// and forwards the level's events (won, lost, tutorial, portal) and the HUD's buttons (back, shop) as its own.
// It also carries the coins of the level's earlier segments and the checkpoints of "Snow" levels, which are
// stored as level metadata (segment reached, coins so far) so that they survive leaving the level.
//
// One instance lives as long as the application: its fields persist between entries.
class GameStatePlaying final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    enum class Mode : int32_t { Continue = 0, NextLevel = 1, RestartLevel = 2, LoadSegment = 3, MoneyLevel = 4 };

    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<ILoadingScreenService> loadingScreenService,
                   std::shared_ptr<IBackgroundMusicService> backgroundMusicService,
                   std::shared_ptr<IWalkthroughService> walkthroughService,
                   std::shared_ptr<ILevelsStatusService> levelsStatusService,
                   std::shared_ptr<ILevelMetaDataService> levelMetaDataService);

    engine::IObservable<engine::Unit>& OnWin() { return _onWin; }
    engine::IObservable<engine::Unit>& OnLose() { return _onLose; }
    engine::IObservable<engine::Unit>& OnBack() { return _onBack; }
    engine::IObservable<engine::Unit>& OnShop() { return _onShop; }
    engine::IObservable<PortalRequest>& OnPortalRequest() { return _onPortalRequest; }
    engine::IObservable<std::string>& OnTutorial() { return _onTutorial; }
    // Coins collected in, and held by, the level's earlier segments.
    int32_t AccumulatedCoins() const { return _accumulatedCoins; }
    int32_t MaxAccumulatedCoins() const { return _maxAccumulatedCoins; }
    Mode CurrentMode() const { return _mode; }

    // Setups, run before the state that asks for this one is left. `level` is the index of the level just won.
    void NextLevel(std::string roadmap, int32_t level);
    void SetMoneyLevel() { _mode = Mode::MoneyLevel; }
    void SetSegment(int32_t segment);
    void SetTargetPortal(int32_t targetPortal) { _targetPortal = targetPortal; }
    // Each acts on the loaded level at once.
    void Restart();
    void RestartFromCheckPoint();
    void ConfirmCheckPoint();

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    void PlayRoadmapMusic();
    engine::Task<> LoadContentAsync();
    engine::Task<> LoadNextLevelAsync();
    engine::Task<> LoadSegmentAsync();
    engine::Task<> LoadMoneyLevelAsync();
    // Runs `load` under the loading screen, which is taken down again when the load fails.
    engine::Task<> UnderLoadingScreenAsync(std::function<engine::Task<>()> load);
    void SetupScreen(IMainGameModeScreen& screen);
    void SubscribeToLevel();

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::shared_ptr<ILoadingScreenService> _loadingScreenService;
    std::shared_ptr<IBackgroundMusicService> _backgroundMusicService;
    std::shared_ptr<IWalkthroughService> _walkthroughService;
    std::shared_ptr<ILevelsStatusService> _levelsStatusService;
    std::shared_ptr<ILevelMetaDataService> _levelMetaDataService;

    engine::Subject<engine::Unit> _onWin;
    engine::Subject<engine::Unit> _onLose;
    engine::Subject<engine::Unit> _onBack;
    engine::Subject<engine::Unit> _onShop;
    engine::Subject<PortalRequest> _onPortalRequest;
    engine::Subject<std::string> _onTutorial;
    DisposablesCache _disposablesCache;

    Mode _mode = Mode::Continue;
    std::string _roadmap;
    int32_t _level = 0;
    int32_t _segment = 1;
    // The receiver the player starts at; only a portal changes it.
    int32_t _targetPortal = 0;
    int32_t _accumulatedCoins = 0;
    int32_t _maxAccumulatedCoins = 0;
    bool _checkpoint = false;
};

}  // namespace clamber
