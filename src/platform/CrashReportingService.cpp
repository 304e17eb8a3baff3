/*
 * Runs the start-up of crash reporting: check the dependencies, enable the fatal handlers, then
 * log a warning for each pending report. If the check fails, the start-up ends there and nothing
 * is enabled. Construct has to come first, because InitializeAsync uses the reporter without
 * testing it.
 */
#include "platform/CrashReportingService.h"

#include <filesystem>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {

void CrashReportingService::Construct(std::shared_ptr<ICrashReporter> crashReporter) {
    if (!crashReporter) {
        throw engine::GameError("CrashReportingService needs a crash reporter");
    }
    _crashReporter = std::move(crashReporter);
}

engine::Task<> CrashReportingService::InitializeAsync() {
    CrashDependencies dependencies = co_await _crashReporter->CheckAndFixDependenciesAsync();
    if (dependencies.status != ECrashDependencyStatus::Available) {
        engine::Log::Error(
            "Could not resolve all crash reporting dependencies: {} ({}). Crash reporting is not safe "
            "to use",
            ToString(dependencies.status), dependencies.problem);
        co_return;
    }
    _crashReporter->EnableFatalReporting();
    // Listed after the check, so old reports that CrashReporter has just removed are not
    // announced.
    for (const std::filesystem::path& report : _crashReporter->PendingReports()) {
        engine::Log::Warning("A crash report from an earlier run is waiting: {}", report.string());
    }
}

}  // namespace clamber
