/*
 * Answers each state machine request with a log line; the handler, injector and setup arguments go
 * unused, so no state is kept, injected or entered.
 */
#include "app/states/TestAppStateService.h"

#include "engine/core/Log.h"

namespace clamber {

void TestAppStateService::RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler>,
                                            const StateInjector&) {
    engine::Log::Info("[TestAppStateService] Register state {}", *key.name);
}

engine::Task<> TestAppStateService::GoToStateCoreAsync(StateKey key, StateSetup) {
    engine::Log::Info("[TestAppStateService] Go to state {}", *key.name);
    co_return;
}

engine::Task<bool> TestAppStateService::TryGoToStateCoreAsync(StateKey key, StateSetup) {
    engine::Log::Info("[TestAppStateService] Try go to state {}", *key.name);
    // True even for a key that was never registered, since nothing is looked up.
    co_return true;
}

}  // namespace clamber
