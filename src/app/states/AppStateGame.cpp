/*
 * Wires eight game states to one inner machine and turns their events into transitions, level
 * loads and jumps to the menu. Entering picks a level, loads it and only then asks for the playing
 * state; from there RegisterStates' subscriptions drive everything, and leaving unloads the
 * current level. The mode, roadmap and level fields carry SetLevel's choice to the next entry. The
 * last-level fields carry the player's place across a money level, so that GoToNextLevel can go on
 * from the regular level before it.
 */
#include "app/states/AppStateGame.h"

#include <algorithm>
#include <tuple>

#include "app/game_states/GameStateCheckPoint.h"
#include "app/game_states/GameStateLose.h"
#include "app/game_states/GameStateNewSkin.h"
#include "app/game_states/GameStatePause.h"
#include "app/game_states/GameStatePlaying.h"
#include "app/game_states/GameStateShop.h"
#include "app/game_states/GameStateTutorial.h"
#include "app/game_states/GameStateWin.h"
#include "app/states/AppStateMenu.h"
#include "app/states/IAppStateService.h"
#include "common/IGameContext.h"
#include "common/IGameScenesProvider.h"
#include "common/state_machine/AsyncStateMachine.h"
#include "content/Roadmaps.h"
#include "engine/core/Log.h"
#include "level/runtime/IMainGameMode.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/IWalkthroughService.h"
#include "ui/framework/IShopScreen.h"
// Complete service types of the game states: registering a state instantiates its injection.
#include "common/IPaymentService.h"
#include "meta/IAchievementsService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/TutorialDatabase.h"
#include "platform/IBackgroundMusicService.h"
#include "platform/ISettingsService.h"
#include "ui/framework/ILoadingScreenService.h"
#include "ui/framework/IPopupService.h"
#include "ui/framework/IStartScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {
namespace {

// The levels won before a new skin is presented: indexes (level number - 1) by roadmap.
bool PresentsNewSkin(const std::string& roadmap, int32_t index) {
    // Indexes 0 and 10 are levels 1 and 11, as GoToNextLevel passes CurrentLevel() - 1.
    if (roadmap == Roadmaps::kJungle) {
        return index == 0 || index == 10;
    }
    // Levels 4 and 11 here: winning level 4 gives index 3.
    if (roadmap == Roadmaps::kSnow) {
        return index == 3 || index == 10;
    }
    return false;
}

}  // namespace

AppStateGame::AppStateGame(engine::IObjectResolver& resolver) : DiHierarchicalStateHandler(resolver) {}

void AppStateGame::Construct(std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                             std::shared_ptr<IAppStateService> appStateService,
                             std::shared_ptr<ILevelsStatusService> levelsStatusService,
                             std::shared_ptr<IMoneyLevelProgressService> moneyLevelProgressService,
                             std::shared_ptr<IWalkthroughService> walkthroughService,
                             std::shared_ptr<ILevelMetaDataService> levelMetaDataService) {
    _gameScenesProvider = std::move(gameScenesProvider);
    // Only the raw pointer is kept, so something else must hold the service for as long as this
    // state uses it.
    _appStateService = appStateService.get();
    _levelsStatusService = std::move(levelsStatusService);
    _moneyLevelProgressService = std::move(moneyLevelProgressService);
    _walkthroughService = std::move(walkthroughService);
    _levelMetaDataService = std::move(levelMetaDataService);
}

AppStateGame& AppStateGame::SetLevel(std::string roadmap, int32_t level) {
    // The choice counts for one entry: GoToInitialStateAsync sets the mode back once the playing
    // state is entered. An exception before that leaves the choice standing.
    _mode = Mode::ConcreteLevel;
    _roadmap = std::move(roadmap);
    _level = level;
    return *this;
}

void AppStateGame::Dispose() {
    // The wiring goes first, so that an event raised while a game state is being disposed no
    // longer starts a transition.
    _compositeDisposable.Dispose();
    for (const auto& state : _gameStates) {
        // A handler need not be disposable; the cast gives null for one that isn't, and it is
        // passed over.
        if (auto* disposable = dynamic_cast<engine::IDisposableService*>(state.get())) {
            disposable->Dispose();
        }
    }
}

template <class T, class TEvent>
void AppStateGame::RegisterStateTransition(engine::IObservable<TEvent>& observable,
                                           std::function<void(T&)> stateSetup) {
    // The setup is captured by value, because the observer runs long after this call's parameters
    // are gone.
    _compositeDisposable.Add(observable.Subscribe([this, stateSetup](const TEvent&) {
        if (NowActive()) {
            InnerStateMachine().GoToStateAsync<T>(stateSetup).Forget();
        }
    }));
}

template <class T, class TEvent>
void AppStateGame::RegisterAppTransition(engine::IObservable<TEvent>& observable, std::function<void(T&)> stateSetup) {
    // There is no NowActive check here, unlike in RegisterStateTransition: the request goes to the
    // application's machine, not to the inner one.
    _compositeDisposable.Add(observable.Subscribe(
        [this, stateSetup](const TEvent&) { _appStateService->GoToStateAsync<T>(stateSetup).Forget(); }));
}

void AppStateGame::RegisterStates(IAsyncStateMachine& stateMachine) {
    auto playing = std::make_shared<GameStatePlaying>();
    auto win = std::make_shared<GameStateWin>();
    auto lose = std::make_shared<GameStateLose>();
    auto pause = std::make_shared<GameStatePause>();
    auto checkPoint = std::make_shared<GameStateCheckPoint>();
    auto tutorial = std::make_shared<GameStateTutorial>();
    auto newSkin = std::make_shared<GameStateNewSkin>();
    auto shop = std::make_shared<GameStateShop>();
    _gameStates = {playing, win, lose, pause, checkPoint, tutorial, newSkin, shop};

    using CheckPointState = IMainGameMode::ECheckPointState;
    // The level's checkpoint, read when the event comes.
    auto checkPointState = [this]() {
        // The cast gives null both when there is no current context and when the context is not a
        // main game mode; either way the answer is Nome.
        auto* mode = dynamic_cast<IMainGameMode*>(_gameScenesProvider->CurrentContext());
        return mode != nullptr ? mode->CheckPointState().Value() : CheckPointState::Nome;
    };
    // The observers outlive this call, so they copy the machine's address; the machine must live
    // until Dispose ends the subscriptions.
    IAsyncStateMachine* inner = &stateMachine;

    RegisterStateTransition<GameStatePause>(playing->OnBack());
    RegisterStateTransition<GameStateShop>(playing->OnShop());
    // Plain pointers: the states' own streams hold these observers, so a shared one would keep its state alive.
    GameStatePlaying* playingState = playing.get();
    // The coins are read from the playing state when the machine runs the setup, not copied when
    // the win event comes.
    _compositeDisposable.Add(playing->OnWin().Subscribe([inner, playingState](const engine::Unit&) {
        inner
            ->TryGoToStateAsync<GameStateWin>([playingState](GameStateWin& state) {
                state.SetAccumulatedCoins(playingState->AccumulatedCoins());
                state.SetMaxAccumulatedCoins(playingState->MaxAccumulatedCoins());
            })
            .Forget();
    }));
    _compositeDisposable.Add(playing->OnLose().Subscribe(
        [inner](const engine::Unit&) { inner->TryGoToStateAsync<GameStateLose>().Forget(); }));
    // A shared pointer to the tutorial state is possible here, as the observer sits on the playing
    // state's stream and not on the tutorial's own.
    _compositeDisposable.Add(playing->OnTutorial().Subscribe([inner, tutorial](const std::string& id) {
        // Checked before the level is left: a marker naming a tutorial the game lacks must not freeze the run.
        if (!tutorial->HasTutorial(id)) {
            engine::Log::Error("Can't find tutorial with tag {}; the level plays on", id);
            return;
        }
        inner->TryGoToStateAsync<GameStateTutorial>([id](GameStateTutorial& state) { state.SetTutorial(id); }).Forget();
    }));
    // A portal asks for the playing state again from within the playing state; segment and portal
    // travel in the setup. The request is copied, since the event's reference need not last until
    // the setup runs.
    _compositeDisposable.Add(playing->OnPortalRequest().Subscribe([inner](const PortalRequest& request) {
        inner
            ->TryGoToStateAsync<GameStatePlaying>([request](GameStatePlaying& state) {
                state.SetSegment(request.TargetSegment);
                state.SetTargetPortal(request.TargetPortal);
            })
            .Forget();
    }));

    RegisterStateTransition<GameStatePlaying>(win->OnBack(), [](GameStatePlaying& state) { state.Restart(); });
    _compositeDisposable.Add(win->OnNextLevel().Subscribe([this](const engine::Unit&) { GoToNextLevel(); }));

    RegisterStateTransition<GameStatePlaying>(lose->OnRestart(), [](GameStatePlaying& state) { state.Restart(); });
    _compositeDisposable.Add(lose->OnCheckPoint().Subscribe([inner, checkPointState](const engine::Unit&) {
        // After a loss only an Available checkpoint opens the checkpoint state. Confirmed and Nome
        // both restart from the checkpoint.
        if (checkPointState() == CheckPointState::Available) {
            inner->TryGoToStateAsync<GameStateCheckPoint>().Forget();
        } else {
            inner->TryGoToStateAsync<GameStatePlaying>([](GameStatePlaying& state) { state.RestartFromCheckPoint(); })
                .Forget();
        }
    }));

    RegisterStateTransition<GameStatePlaying>(pause->OnContinue());
    RegisterStateTransition<GameStatePlaying>(pause->OnRestart(), [](GameStatePlaying& state) { state.Restart(); });
    _compositeDisposable.Add(pause->OnCheckPoint().Subscribe([inner, checkPointState](const engine::Unit&) {
        // The pause tests the other way round: only Confirmed restarts directly. With Nome, the
        // pause opens the checkpoint state where a loss would restart the playing state.
        if (checkPointState() == CheckPointState::Confirmed) {
            inner->TryGoToStateAsync<GameStatePlaying>([](GameStatePlaying& state) { state.RestartFromCheckPoint(); })
                .Forget();
        } else {
            inner->TryGoToStateAsync<GameStateCheckPoint>().Forget();
        }
    }));
    // The target screen is set explicitly because the menu keeps its last one: without this, a
    // shop target left by the new skin state would open here.
    RegisterAppTransition<AppStateMenu>(pause->OnBack(),
                                        [](AppStateMenu& menu) { menu.SetTargetScreen<IStartScreen>(); });

    RegisterStateTransition<GameStateLose>(checkPoint->OnContinue());
    RegisterStateTransition<GameStatePlaying>(checkPoint->OnSave(), [](GameStatePlaying& state) {
        // Confirming comes before the restart, so that the restart already finds the checkpoint
        // confirmed.
        state.ConfirmCheckPoint();
        state.RestartFromCheckPoint();
    });

    RegisterStateTransition<GameStatePlaying>(tutorial->OnContinue());
    RegisterAppTransition<AppStateMenu>(newSkin->OnGoToShop(),
                                        [](AppStateMenu& menu) { menu.SetTargetScreen<IShopScreen>(); });
    RegisterStateTransition<GameStatePlaying>(shop->OnBack());

    // Registration comes after the wiring, so the streams used above must already exist in a
    // freshly made state, before anything is injected into it.
    stateMachine.RegisterState(playing);
    stateMachine.RegisterState(win);
    stateMachine.RegisterState(lose);
    stateMachine.RegisterState(pause);
    stateMachine.RegisterState(checkPoint);
    stateMachine.RegisterState(tutorial);
    stateMachine.RegisterState(newSkin);
    stateMachine.RegisterState(shop);
}

engine::Task<> AppStateGame::GoToInitialStateAsync(IAsyncStateMachine& stateMachine) {
    if (_mode == Mode::LastPlayed) {
        std::string roadmap;
        int32_t index = -1;
        if (_walkthroughService->HasSave()) {
            // The saved pair is taken as it is, with no check against the roadmap's level count.
            std::tie(roadmap, index) = _walkthroughService->GetLastPlayedLevel();
        } else {
            for (const std::string& candidate : Roadmaps::All()) {
                int32_t last = _levelsStatusService->GetLastCompletedLevel(candidate);
                int32_t count = _gameScenesProvider->GetLevelsCount(candidate);
                // Indexes start at 0. With 12 levels and last 4, 4 < 11 holds and index 5, level
                // 6, is picked; with last 11 the roadmap is finished and the next one is tried. A
                // last of -1 picks index 0, unless the roadmap has no levels (-1 < -1 fails).
                if (last < count - 1) {
                    roadmap = candidate;
                    index = last + 1;
                    break;
                }
            }
        }
        // Reached when every roadmap is finished: play starts over at the first "Snow" level.
        if (index == -1) {
            roadmap = Roadmaps::kSnow;
            index = 0;
        }
        // The walkthrough service takes an index from 0 and the loader a number from 1, hence
        // index + 1 below and _level - 1 in the other branch.
        _walkthroughService->SetLastPlayedLevel(roadmap, index);
        co_await LoadLevelAsync(roadmap, index + 1);
    } else {
        _walkthroughService->SetLastPlayedLevel(_roadmap, _level - 1);
        co_await LoadLevelAsync(_roadmap, _level);
    }
    // Asked for only after the load has finished, so that the playing state is entered with its
    // level in place.
    co_await stateMachine.GoToStateAsync<GameStatePlaying>();
    _mode = Mode::LastPlayed;
}

// A "Snow" level whose checkpoint was confirmed starts at that segment. A "Snow" level is always loaded under the
// save name of its segment (roadmap, level, segment), as the playing state loads it, so that a checkpoint
// confirmed in a level started here is found by every later load.
engine::Task<> AppStateGame::LoadLevelAsync(std::string roadmap, int32_t level) {
    // The roadmap is a by-value parameter, so the coroutine owns its copy across the awaits.
    if (roadmap != Roadmaps::kSnow) {
        co_await _gameScenesProvider->LoadLevelAsync(roadmap, level);
        co_return;
    }
    int32_t segment = 1;
    if (_levelMetaDataService->HasMetaData(roadmap, level)) {
        segment = _levelMetaDataService->LoadMetaData(roadmap, level).Segment;
    }
    // The lowest segment in a name is 1. For level 3, a stored segment of 0 gives "Snow_3_1" and
    // the plain level load below, while 2 gives "Snow_3_2" and the segment load.
    std::string saveName = roadmap + "_" + std::to_string(level) + "_" + std::to_string(std::max(segment, 1));
    auto setup = [saveName](IGameContext& context) { context.SetCustomSaveName(saveName); };
    if (segment > 1) {
        co_await _gameScenesProvider->LoadLevelSegmentAsync(roadmap, level, segment, setup);
    } else {
        co_await _gameScenesProvider->LoadLevelAsync(roadmap, level, setup);
    }
}

engine::Task<> AppStateGame::ExitStateAsync(IAsyncStateMachine&) {
    // This need not be the level that the entry loaded, as portals and next-level requests may
    // have changed it since.
    co_await _gameScenesProvider->UnloadCurrentLevelAsync();
}

// Not guarded by the state being active. A second press while the first one's transition runs is dropped before
// the win is counted again (its request would only fail).
void AppStateGame::GoToNextLevel() {
    IAsyncStateMachine& inner = InnerStateMachine();
    // The reference cast throws std::bad_cast if the inner machine is not an AsyncStateMachine.
    if (dynamic_cast<AsyncStateMachine&>(inner).inTransition()) {
        engine::Log::Warning("Next level asked for again while the level changes: ignored");
        return;
    }
    // Counted before the question below, so that the win just made can already earn the money
    // level.
    _moneyLevelProgressService->MarkLevelCompleted();
    if (_moneyLevelProgressService->IsMoneyLeveAvailable()) {
        // Marked when the money level is handed out, not when it is won.
        _moneyLevelProgressService->MarkMoneyLevelCompleted();
        _lastLevelRoadmap = _gameScenesProvider->CurrentRoadmap();
        _lastLevelIndex = _gameScenesProvider->CurrentLevel() - 1;
        _lastLevelWasMoney = true;
        inner.GoToStateAsync<GameStatePlaying>([](GameStatePlaying& state) { state.SetMoneyLevel(); }).Forget();
        return;
    }
    std::string roadmap = _gameScenesProvider->CurrentRoadmap();
    int32_t index = _gameScenesProvider->CurrentLevel() - 1;
    // The level just won was the money level, so the place saved before it is put back. After
    // "Jungle" level 11 and a money level, index 10 returns here, and the new skin held back by
    // the money level is presented now.
    if (_lastLevelWasMoney) {
        roadmap = _lastLevelRoadmap;
        index = _lastLevelIndex;
        _lastLevelWasMoney = false;
    }
    if (PresentsNewSkin(roadmap, index)) {
        inner.GoToStateAsync<GameStateNewSkin>().Forget();
        return;
    }
    // The index is that of the level just won, not of the one to play: after level 5 the playing
    // state gets 4.
    inner
        .GoToStateAsync<GameStatePlaying>(
            [roadmap, index](GameStatePlaying& state) { state.NextLevel(roadmap, index); })
        .Forget();
}

}  // namespace clamber
