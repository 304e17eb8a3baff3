#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "common/state_machine/IAsyncStateHandler.h"
#include "common/state_machine/StateKey.h"
#include "engine/di/IObjectResolver.h"
#include "engine/tasks/Task.h"

namespace clamber {

// Called with the target handler before the current state is left: hands the state its parameters.
using StateSetup = std::function<void(IAsyncStateHandler&)>;
// Injects a handler through its static type (the container needs it to find its Construct).
using StateInjector = std::function<void(engine::IObjectResolver&)>;

// A machine of asynchronous states keyed by type. The typed operations below are what callers use; machines
// implement the three virtual ones.
class IAsyncStateMachine {
public:
    virtual ~IAsyncStateMachine() = default;

    template <class T>
    void RegisterState(std::shared_ptr<T> state) {
        static_assert(std::is_base_of_v<IAsyncStateHandler, T>);
        T* raw = state.get();
        RegisterStateCore(StateKey::Of<T>(), std::move(state),
                          [raw](engine::IObjectResolver& resolver) { resolver.Inject(*raw); });
    }
    template <class T>
    engine::Task<> GoToStateAsync(std::function<void(T&)> stateSetup = {}) {
        return GoToStateCoreAsync(StateKey::Of<T>(), Typed(std::move(stateSetup)));
    }
    template <class T>
    engine::Task<bool> TryGoToStateAsync(std::function<void(T&)> stateSetup = {}) {
        return TryGoToStateCoreAsync(StateKey::Of<T>(), Typed(std::move(stateSetup)));
    }

    virtual void RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                                   const StateInjector& inject) = 0;
    virtual engine::Task<> GoToStateCoreAsync(StateKey key, StateSetup stateSetup) = 0;
    virtual engine::Task<bool> TryGoToStateCoreAsync(StateKey key, StateSetup stateSetup) = 0;

private:
    template <class T>
    static StateSetup Typed(std::function<void(T&)> setup) {
        if (!setup) {
            return {};
        }
        return [setup = std::move(setup)](IAsyncStateHandler& handler) { setup(static_cast<T&>(handler)); };
    }
};

}  // namespace clamber
