#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// A state of an asynchronous machine; entering and leaving may span many frames.
class IAsyncStateHandler {
public:
    virtual ~IAsyncStateHandler() = default;
    virtual engine::Task<> OnEnterAsync() = 0;
    virtual engine::Task<> OnExitAsync() = 0;
    // Runs once the state is current and the machine is idle: the place to request the next transition.
    virtual engine::Task<> OnPostEnterAsync() = 0;
};

}  // namespace clamber
