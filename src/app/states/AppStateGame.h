#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/state_machine/DiHierarchicalStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/IObservable.h"

namespace clamber {

class IAppStateService;
class IGameScenesProvider;
class ILevelMetaDataService;
class ILevelsStatusService;
class IMoneyLevelProgressService;
class IWalkthroughService;

// Being inside a level. Entering picks the level (the one SetLevel named, else the last played one, else the
// first unfinished one), records it as the last played, loads it (a "Snow" level at the segment of its
// confirmed checkpoint) and starts the inner machine in GameStatePlaying. While active, the game states' events
// move the inner machine (win, lose, pause, checkpoint, tutorial, shop, new skin, portals, next level, money
// levels); the pause's back and the new skin's shop leave for the menu. Leaving unloads the level.
//
// Make it with DiHierarchicalStateHandler::Create<AppStateGame>(resolver).
class AppStateGame final : public DiHierarchicalStateHandler, public engine::IDisposableService {
public:
    enum class Mode : int32_t { LastPlayed = 0, ConcreteLevel = 1 };

    explicit AppStateGame(engine::IObjectResolver& resolver);

    void Construct(std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<IAppStateService> appStateService,
                   std::shared_ptr<ILevelsStatusService> levelsStatusService,
                   std::shared_ptr<IMoneyLevelProgressService> moneyLevelProgressService,
                   std::shared_ptr<IWalkthroughService> walkthroughService,
                   std::shared_ptr<ILevelMetaDataService> levelMetaDataService);

    // The next entry plays level `level` (a number from 1) of `roadmap`; without it, the last played level.
    AppStateGame& SetLevel(std::string roadmap, int32_t level);

    // Ends the wiring and the game states' subscriptions.
    void Dispose() override;

protected:
    void RegisterStates(IAsyncStateMachine& stateMachine) override;
    engine::Task<> GoToInitialStateAsync(IAsyncStateMachine& stateMachine) override;
    engine::Task<> ExitStateAsync(IAsyncStateMachine& stateMachine) override;

private:
    // Requests T on the inner machine for each event, only while this state is active.
    template <class T, class TEvent>
    void RegisterStateTransition(engine::IObservable<TEvent>& observable, std::function<void(T&)> stateSetup = {});
    // Requests an application state, which leaves the level.
    template <class T, class TEvent>
    void RegisterAppTransition(engine::IObservable<TEvent>& observable, std::function<void(T&)> stateSetup);
    engine::Task<> LoadLevelAsync(std::string roadmap, int32_t level);
    void GoToNextLevel();

    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    // The machine owns this state: a plain pointer, so that the two don't keep each other alive.
    IAppStateService* _appStateService = nullptr;
    std::shared_ptr<ILevelsStatusService> _levelsStatusService;
    std::shared_ptr<IMoneyLevelProgressService> _moneyLevelProgressService;
    std::shared_ptr<IWalkthroughService> _walkthroughService;
    std::shared_ptr<ILevelMetaDataService> _levelMetaDataService;
    engine::CompositeDisposable _compositeDisposable;
    // The game states, in registration order, for Dispose.
    std::vector<std::shared_ptr<IAsyncStateHandler>> _gameStates;
    Mode _mode = Mode::LastPlayed;
    std::string _roadmap = "Jungle";
    int32_t _level = 1;
    // The regular level won just before a money level: the game goes on after it.
    bool _lastLevelWasMoney = false;
    std::string _lastLevelRoadmap;
    int32_t _lastLevelIndex = 0;
};

}  // namespace clamber
