/*
 * Registers ATTService as a singleton that is asked for through IATTService.
 */
#include "app/composition/OSSpecificFeaturesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "platform/ATTService.h"

namespace clamber {

void OSSpecificFeaturesInstaller::Install(engine::ContainerBuilder& builder) {
    builder.Register<ATTService>(engine::Lifetime::Singleton).As<IATTService>();
}

}  // namespace clamber
