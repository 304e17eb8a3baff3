/*
 * Registers WinterLevelNotifyService as a singleton, to be asked for through the interface
 * IWinterLevelNotifyService.
 */
#include "app/composition/WinterLevelNotifyInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "meta/WinterLevelNotifyService.h"

namespace clamber {

void WinterLevelNotifyInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<WinterLevelNotifyService>(engine::Lifetime::Singleton).As<IWinterLevelNotifyService>();
}

}  // namespace clamber
