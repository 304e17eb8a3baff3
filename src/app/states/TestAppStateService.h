#pragma once

#include "app/states/IAppStateService.h"

namespace clamber {

// Stands in for the application's state machine in a scene opened by itself: it only logs what it is asked
// for, so a scene's states and screens can request transitions without a game around them.
class TestAppStateService final : public IAppStateService {
public:
    void RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                           const StateInjector& inject) override;
    engine::Task<> GoToStateCoreAsync(StateKey key, StateSetup stateSetup) override;
    engine::Task<bool> TryGoToStateCoreAsync(StateKey key, StateSetup stateSetup) override;
};

}  // namespace clamber
