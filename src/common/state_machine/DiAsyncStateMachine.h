#pragma once

#include "common/state_machine/AsyncStateMachine.h"
#include "engine/di/IObjectResolver.h"

namespace clamber {

// An asynchronous machine whose states receive their services from the container when registered.
class DiAsyncStateMachine : public AsyncStateMachine {
public:
    explicit DiAsyncStateMachine(engine::IObjectResolver& resolver) : _resolver(resolver) {}

    void RegisterStateCore(const StateKey& key, std::shared_ptr<IAsyncStateHandler> state,
                           const StateInjector& inject) override {
        inject(_resolver);
        AsyncStateMachine::RegisterStateCore(key, std::move(state), inject);
    }

protected:
    engine::IObjectResolver& resolver() const { return _resolver; }

private:
    engine::IObjectResolver& _resolver;
};

}  // namespace clamber
