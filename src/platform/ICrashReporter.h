#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

namespace clamber {

enum class ECrashDependencyStatus {
    Available,
    // The report folder can't be made, opened or written to.
    UnavailableFolder,
};

constexpr std::string_view ToString(ECrashDependencyStatus status) {
    return status == ECrashDependencyStatus::Available ? "Available" : "UnavailableFolder";
}

struct CrashDependencies {
    ECrashDependencyStatus status = ECrashDependencyStatus::Available;
    // What is wrong, when not available.
    std::string problem;
};

// A crash reporter as the crash-reporting service sees it: it checks (and where it can, fixes) what it needs,
// then reports fatal crashes, and it knows the reports that earlier runs left.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual engine::Task<CrashDependencies> CheckAndFixDependenciesAsync() = 0;
    // From now on a fatal signal or an uncaught exception writes a report before the process ends.
    virtual void EnableFatalReporting() = 0;
    // Reports written by earlier runs, oldest first.
    virtual std::vector<std::filesystem::path> PendingReports() const = 0;
};

}  // namespace clamber
