#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

// An entry point whose start is asynchronous. The container forgets the task it returns; the token is cancelled
// when the container is disposed.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

}  // namespace engine
