/*
 * Adds AppBootstrapEntryPoint to the scope being built, so that the container starts it without
 * anything else resolving it.
 */
#include "app/composition/BootstrapInstaller.h"

#include "app/composition/AppBootstrapEntryPoint.h"
#include "app/states/IAppStateService.h"
#include "engine/di/ContainerBuilder.h"

namespace clamber {

void BootstrapInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<AppBootstrapEntryPoint>();
}

}  // namespace clamber
