#pragma once

#include <memory>
#include <vector>

#include "app/states/IAppStateService.h"
#include "common/state_machine/DiAsyncStateMachine.h"
#include "engine/di/IDisposableService.h"

namespace clamber {

class ILoadingScreenService;

// The application's machine. Every GoToStateAsync is covered by the loading screen: it starts loading, runs
// the transition and stops loading. A state's OnPostEnterAsync that requests the next state nests another
// count, so the one screen stays up until the outermost transition is over. A transition that fails leaves
// its count standing (the game has no way on from there). TryGoToStateAsync shows no loading screen.
class AppStateService final : public DiAsyncStateMachine, public IAppStateService, public engine::IDisposableService {
public:
    AppStateService(engine::IObjectResolver& resolver, std::shared_ptr<ILoadingScreenService> loadingScreenService);

    void RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                           const StateInjector& inject) override;
    engine::Task<> GoToStateCoreAsync(StateKey key, StateSetup stateSetup) override;

    // Ends the subscriptions of the states, which may outlive the scenes they listen to at shutdown.
    void Dispose() override;

private:
    std::shared_ptr<ILoadingScreenService> _loadingScreenService;
    std::vector<std::shared_ptr<IAsyncStateHandler>> _states;
};

}  // namespace clamber
