#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// The platform's tracking-authorisation prompt.
class IATTService {
public:
    virtual ~IATTService() = default;
    // Completes when the user has answered, or at once where there is no prompt.
    virtual engine::Task<> RequestAuthorizationTracking() = 0;
};

}  // namespace clamber
