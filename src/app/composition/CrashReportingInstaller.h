#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// Crash reporting, with the game's reporter: reports in "CrashReports" of the data folder, stamped with the game's
// version. The reporter keeps the log lines from the moment it is made.
class CrashReportingInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
