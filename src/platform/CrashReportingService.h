#pragma once

#include <memory>

#include "platform/ICrashReporter.h"
#include "platform/ICrashReportingService.h"

namespace clamber {

// Switches on the reporting of fatal crashes once the reporter has what it needs, and tells of the reports that
// earlier runs left. Without its dependencies the game goes on unreported, with an error in the log.
class CrashReportingService final : public ICrashReportingService {
public:
    void Construct(std::shared_ptr<ICrashReporter> crashReporter);

    engine::Task<> InitializeAsync() override;

private:
    std::shared_ptr<ICrashReporter> _crashReporter;
};

}  // namespace clamber
