#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// Counted: the loading screen stays up until every started load has stopped.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;
    virtual engine::Task<> StartLoading() = 0;
    virtual engine::Task<> StopLoading() = 0;
};

}  // namespace clamber
