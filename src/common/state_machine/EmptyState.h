#pragma once

#include "common/state_machine/IAsyncStateHandler.h"

namespace clamber {

// Where an inner machine rests while its hierarchical state isn't active.
class EmptyState : public IAsyncStateHandler {
public:
    engine::Task<> OnEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override { co_return; }
    engine::Task<> OnPostEnterAsync() override { co_return; }
};

}  // namespace clamber
