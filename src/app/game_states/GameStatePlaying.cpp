/*
 * Runs a stay in a level, from loading it to passing on its events. NextLevel, SetSegment, Restart
 * and RestartFromCheckPoint are called before an entry and leave a mode behind. OnEnterAsync loads
 * what that mode asks for, settles the coin totals, sets the mode back to Continue, shows the HUD
 * and then subscribes to the level. A mode therefore counts for one completed entry. HUD buttons
 * and level events go out through the state's own subjects, and leaving ends the subscriptions.
 */
#include "app/game_states/GameStatePlaying.h"

#include <exception>
#include <functional>

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameContext.h"
#include "common/IGameScenesProvider.h"
#include "content/Roadmaps.h"
#include "engine/core/Random.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "level/services/ILevelCoinsService.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IWalkthroughService.h"
#include "platform/IBackgroundMusicService.h"
#include "player/CharacterEffects.h"
#include "ui/framework/ILoadingScreenService.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {
namespace {

// The level's own save (its checkpoint record) is named by roadmap, level number and segment.
IGameScenesProvider::PreInitSetup SaveNameSetup(const std::string& roadmap, int32_t level, int32_t segment) {
    // Roadmap "Snow", level 4 and segment 2 give "Snow_4_2".
    std::string name = roadmap + "_" + std::to_string(level) + "_" + std::to_string(segment);
    // The name is captured by value, since the setup may run when this function's locals are gone.
    return [name](IGameContext& context) { context.SetCustomSaveName(name); };
}

}  // namespace

void GameStatePlaying::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                                 std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                                 std::shared_ptr<ILoadingScreenService> loadingScreenService,
                                 std::shared_ptr<IBackgroundMusicService> backgroundMusicService,
                                 std::shared_ptr<IWalkthroughService> walkthroughService,
                                 std::shared_ptr<ILevelsStatusService> levelsStatusService,
                                 std::shared_ptr<ILevelMetaDataService> levelMetaDataService) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
    _loadingScreenService = std::move(loadingScreenService);
    _backgroundMusicService = std::move(backgroundMusicService);
    _walkthroughService = std::move(walkthroughService);
    _levelsStatusService = std::move(levelsStatusService);
    _levelMetaDataService = std::move(levelMetaDataService);
}

// `level` is the zero-based index before the wanted one, as LoadNextLevelAsync adds one: passing 3
// loads index 4, which is level number 5. Nothing is loaded until the next entry.
void GameStatePlaying::NextLevel(std::string roadmap, int32_t level) {
    _roadmap = std::move(roadmap);
    _level = level;
    _mode = Mode::NextLevel;
}

// Only notes the segment. The level being left must still be loaded at the next entry, where
// LoadSegmentAsync reads its coins and effects.
void GameStatePlaying::SetSegment(int32_t segment) {
    _mode = Mode::LoadSegment;
    _segment = segment;
}

void GameStatePlaying::Restart() {
    // Without this the next entry would find the record and put its saved money back into the
    // total zeroed below.
    _levelMetaDataService->DeleteMetaData(_gameScenesProvider->CurrentRoadmap(), _gameScenesProvider->CurrentLevel());
    LoadedMainGameMode(*_gameScenesProvider).Restart();
    _accumulatedCoins = 0;
    _maxAccumulatedCoins = 0;
    _mode = Mode::RestartLevel;
}

void GameStatePlaying::RestartFromCheckPoint() {
    LoadedMainGameMode(*_gameScenesProvider).RestartFromCheckPoint();
    _mode = Mode::RestartLevel;
    // Keeps the next entry from reloading a "Snow" level at its first segment, as it does after a
    // full restart.
    _checkpoint = true;
}

void GameStatePlaying::ConfirmCheckPoint() {
    // Only "Snow" levels are resumed by segment. The amount stored is _accumulatedCoins, which
    // doesn't include the coins picked up so far in the current segment.
    if (_gameScenesProvider->CurrentRoadmap() == Roadmaps::kSnow) {
        _levelMetaDataService->SaveMetaData(_gameScenesProvider->CurrentRoadmap(), _gameScenesProvider->CurrentLevel(),
                                            _gameScenesProvider->CurrentSegment(), _accumulatedCoins);
    }
    LoadedMainGameMode(*_gameScenesProvider).ConfirmCheckpoint();
}

engine::Task<> GameStatePlaying::OnEnterAsync() {
    PlayRoadmapMusic();
    co_await LoadContentAsync();
    // Asked after the load, so that they name the level now loaded and not the one just left.
    const std::string roadmap = _gameScenesProvider->CurrentRoadmap();
    const int32_t level = _gameScenesProvider->CurrentLevel();
    // A segment load keeps the totals, to which LoadSegmentAsync has just added the coins of the
    // segment left behind.
    if (_mode != Mode::LoadSegment) {
        _accumulatedCoins = 0;
        _maxAccumulatedCoins = 0;
        // A full restart of a "Snow" level goes back to its first segment (not under the loading screen), under
        // the save name every other load of it uses, so that a checkpoint confirmed afterwards is found again.
        if (_mode == Mode::RestartLevel && !_checkpoint && roadmap == Roadmaps::kSnow) {
            co_await _gameScenesProvider->LoadLevelAsync(roadmap, level, SaveNameSetup(roadmap, level, 1));
        }
    }
    if (_levelMetaDataService->HasMetaData(roadmap, level)) {
        // Replaces the total and doesn't add to it: with 40 saved the total is 40, whatever it
        // was. It has to follow the zeroing above, which would wipe it out.
        _accumulatedCoins = _levelMetaDataService->LoadMetaData(roadmap, level).Money;
    }
    // Reset only now, because LoadContentAsync and the tests above still read both values. An
    // entry with no new mode set then loads nothing.
    _mode = Mode::Continue;
    _checkpoint = false;
    // Comes after the loads, as SetupScreen attaches the level that is loaded at that moment.
    co_await _uiScreenService->ShowScreen<IMainGameModeScreen>(
        [this](IMainGameModeScreen& screen) { SetupScreen(screen); }, false, false);
    SubscribeToLevel();
    _segment = 1;
}

engine::Task<> GameStatePlaying::OnExitAsync() {
    // Covers the HUD's and the level's subscriptions alike. The next entry makes them anew, so
    // keeping the old ones would deliver events twice.
    _disposablesCache.DisposeAll();
    co_return;
}

// The roadmap loaded when the entry starts: a level about to be loaded plays on with the music before it.
void GameStatePlaying::PlayRoadmapMusic() {
    const std::string& roadmap = _gameScenesProvider->CurrentRoadmap();
    // A roadmap that is neither of these two leaves the music as it is.
    if (roadmap == Roadmaps::kJungle) {
        _backgroundMusicService->PlayMusic("1");
    } else if (roadmap == Roadmaps::kSnow) {
        _backgroundMusicService->PlayMusic("2");
    }
}

engine::Task<> GameStatePlaying::LoadContentAsync() {
    switch (_mode) {
        case Mode::NextLevel:
            co_await LoadNextLevelAsync();
            break;
        case Mode::LoadSegment:
            co_await LoadSegmentAsync();
            break;
        case Mode::MoneyLevel:
            co_await UnderLoadingScreenAsync([this] { return LoadMoneyLevelAsync(); });
            break;
        // Nothing to load: the level stays as it is, or was already restarted by Restart or
        // RestartFromCheckPoint before the entry.
        case Mode::Continue:
        case Mode::RestartLevel:
            break;
    }
}

engine::Task<> GameStatePlaying::LoadNextLevelAsync() {
    _level += 1;
    // Indices run from 0: in a roadmap of 10 levels, index 9 becomes 10 here, which is past the
    // end.
    if (_level >= _levelsStatusService->GetLevelsCount(_roadmap)) {
        // The roadmap is finished: the first unfinished level of the roadmaps in order, else the first of "Snow".
        bool found = false;
        for (const std::string& roadmap : Roadmaps::All()) {
            int32_t last = _levelsStatusService->GetLastCompletedLevel(roadmap);
            // With 10 levels and 6 as the last completed index, 6 < 9 holds and index 7 is chosen;
            // with 9 the roadmap is passed over.
            if (last < _gameScenesProvider->GetLevelsCount(roadmap) - 1) {
                _roadmap = roadmap;
                _level = last + 1;
                found = true;
                break;
            }
        }
        if (!found) {
            _roadmap = Roadmaps::kSnow;
            _level = 0;
        }
    }
    co_await UnderLoadingScreenAsync([this]() -> engine::Task<> {
        // Stores the zero-based index, and does so before the load, so it stays recorded even if
        // the load fails.
        _walkthroughService->SetLastPlayedLevel(_roadmap, _level);
        // The scenes and the level records count from 1: index 4 is loaded as level 5.
        const int32_t number = _level + 1;
        if (_roadmap != Roadmaps::kSnow) {
            co_await _gameScenesProvider->LoadLevelAsync(_roadmap, number);
        } else if (_levelMetaDataService->HasMetaData(_roadmap, number)) {
            LevelMetaData data = _levelMetaDataService->LoadMetaData(_roadmap, number);
            // A stored segment 3 is loaded directly, under a save name ending in "_3"; segment 1
            // takes the ordinary level load, with "_1".
            if (data.Segment > 1) {
                co_await _gameScenesProvider->LoadLevelSegmentAsync(_roadmap, number, data.Segment,
                                                                    SaveNameSetup(_roadmap, number, data.Segment));
            } else {
                co_await _gameScenesProvider->LoadLevelAsync(_roadmap, number, SaveNameSetup(_roadmap, number, 1));
            }
        } else {
            co_await _gameScenesProvider->LoadLevelAsync(_roadmap, number, SaveNameSetup(_roadmap, number, 1));
        }
    });
}

engine::Task<> GameStatePlaying::LoadSegmentAsync() {
    // This reference is for use before the load only, since the load replaces the level behind it.
    IMainGameMode& leaving = LoadedMainGameMode(*_gameScenesProvider);
    // With 12 coins from earlier segments and 5 in this one, the total becomes 17.
    _accumulatedCoins += leaving.LevelCoinsService().CurrentCoins().Value();
    _maxAccumulatedCoins += leaving.LevelCoinsService().MaxCoins().Value();
    // A copy: the segment being left goes with its scene, its player's effects with it.
    CharacterEffects running;
    running.CopyEffectsFrom(leaving.PlayerEffects());
    const std::string roadmap = _gameScenesProvider->CurrentRoadmap();
    const int32_t level = _gameScenesProvider->CurrentLevel();
    // Capturing the locals by reference works because the call is awaited here, which keeps this
    // coroutine's frame alive until the load is over.
    co_await UnderLoadingScreenAsync([&]() -> engine::Task<> {
        co_await _gameScenesProvider->LoadLevelSegmentAsync(roadmap, level, _segment,
                                                            SaveNameSetup(roadmap, level, _segment));
        // Running boosters carry over into the new segment.
        LoadedMainGameMode(*_gameScenesProvider).PlayerEffects().CopyEffectsFrom(running);
    });
}

engine::Task<> GameStatePlaying::LoadMoneyLevelAsync() {
    std::string moneyLevel(Roadmaps::kMoneyLevel);
    // Decided by the roadmap still loaded, before the money level takes its place: "Snow" gets
    // number 3, the others a random number.
    if (_gameScenesProvider->CurrentRoadmap() == Roadmaps::kSnow) {
        co_await _gameScenesProvider->LoadLevelAsync(moneyLevel, 3);
    } else {
        co_await _gameScenesProvider->LoadLevelAsync(moneyLevel, engine::Random::Range(1, 3));
    }
}

// `load` is taken by value, so the callable stays in this frame while its task runs. A lambda that
// is itself a coroutine reads its captures through the lambda object, which must not go first.
engine::Task<> GameStatePlaying::UnderLoadingScreenAsync(std::function<engine::Task<>()> load) {
    co_await _loadingScreenService->StartLoading();
    // C++ doesn't allow co_await inside a catch handler, so the exception is kept here until the
    // loading screen is down.
    std::exception_ptr failure;
    try {
        co_await load();
    } catch (...) {
        failure = std::current_exception();
    }
    // Also after a failure: a loading screen left up would cover the game for good.
    co_await _loadingScreenService->StopLoading();
    // The caller still gets the failure: OnEnterAsync ends there, before it resets the mode or
    // shows the HUD.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void GameStatePlaying::SetupScreen(IMainGameModeScreen& screen) {
    _disposablesCache.Add(screen.OnBack().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
    _disposablesCache.Add(screen.OnShop().Subscribe([this](const engine::Unit&) { _onShop.OnNext(); }));
    screen.AttachGame(LoadedMainGameMode(*_gameScenesProvider));
    const std::string& roadmap = _gameScenesProvider->CurrentRoadmap();
    // The timer belongs to the jungle alone, and the shop is closed on the money level. For a
    // roadmap not named here the screen keeps its settings.
    if (roadmap == Roadmaps::kJungle) {
        screen.SetTimerEnabled(true).SetShopEnabled(true);
    } else if (roadmap == Roadmaps::kSnow) {
        screen.SetTimerEnabled(false).SetShopEnabled(true);
    } else if (roadmap == Roadmaps::kMoneyLevel) {
        screen.SetTimerEnabled(false).SetShopEnabled(false);
    }
}

// After the HUD is shown, so that no level event reaches a state whose screen isn't up yet.
void GameStatePlaying::SubscribeToLevel() {
    IGameContext* context = _gameScenesProvider->CurrentContext();
    _disposablesCache.Add(context->OnWin().Subscribe([this](const engine::Unit&) { _onWin.OnNext(); }));
    _disposablesCache.Add(context->OnLose().Subscribe([this](const engine::Unit&) { _onLose.OnNext(); }));
    // Wins and losses come from every context, tutorials and portals only from one that is also an
    // IMainGameMode. For others the cast gives null and this part is skipped.
    if (auto* mode = dynamic_cast<IMainGameMode*>(context)) {
        // Zero counts as a portal; a negative value leaves the level's spawn alone.
        if (_targetPortal >= 0) {
            mode->SetPortalSpawn(_targetPortal);
        }
        _disposablesCache.Add(mode->OnTutorial().Subscribe([this](const std::string& id) { _onTutorial.OnNext(id); }));
        _disposablesCache.Add(mode->OnPortalRequest().Subscribe(
            [this](const PortalRequest& request) { _onPortalRequest.OnNext(request); }));
    }
}

}  // namespace clamber
