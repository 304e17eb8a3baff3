/*
 * Registers LoadingScreenService as a singleton that is asked for through ILoadingScreenService.
 */
#include "app/composition/LoadingScreenInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "ui/framework/LoadingScreenService.h"

namespace clamber {

void LoadingScreenInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<LoadingScreenService>(engine::Lifetime::Singleton).As<ILoadingScreenService>();
}

}  // namespace clamber
