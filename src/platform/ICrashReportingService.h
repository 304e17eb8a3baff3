#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// Starts crash reporting at boot.
class ICrashReportingService {
public:
    virtual ~ICrashReportingService() = default;
    virtual engine::Task<> InitializeAsync() = 0;
};

}  // namespace clamber
