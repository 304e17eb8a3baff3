/*
 * Registers the crash reporting service by type and the reporter through a factory, both as
 * singletons behind their interfaces.
 */
#include "app/composition/CrashReportingInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "platform/CrashReporter.h"
#include "platform/CrashReportingService.h"

namespace clamber {

void CrashReportingInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<CrashReportingService>(engine::Lifetime::Singleton).As<ICrashReportingService>();
    // A factory is used because the reporter's constructor takes plain values, a folder and a
    // version string, which are read when the factory runs.
    builder.RegisterFactory<ICrashReporter>(
        [](engine::IObjectResolver&) {
            return std::make_shared<CrashReporter>(CrashReporter::DefaultFolder(),
                                                   std::string(CrashReporter::GameVersion()));
        },
        engine::Lifetime::Singleton);
}

}  // namespace clamber
