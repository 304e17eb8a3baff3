/*
 * Registers one TestAppStateService as a singleton under IAppStateService, so code that requests
 * transitions depends on the interface alone.
 */
#include "app/states/TestAppFlowInstaller.h"

#include "app/states/TestAppStateService.h"
#include "engine/di/ContainerBuilder.h"

namespace clamber {

void TestAppFlowInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<TestAppStateService>(engine::Lifetime::Singleton).As<IAppStateService>();
}

}  // namespace clamber
