/*
 * Ties each level service's concrete class to the interface it is resolved by. The container
 * creates the instances, so users of a service depend on its interface and not on the class named
 * here.
 */
#include "level/services/LevelServicesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "level/services/CheckPointService.h"
#include "level/services/FinishReachService.h"
#include "level/services/IngameTutorialService.h"
#include "level/services/LevelCoinsService.h"
#include "level/services/PlayTimeService.h"
#include "level/services/PortalService.h"

namespace clamber {

void InstallLevelServices(engine::ContainerBuilder& builder) {
    builder.Register<CheckPointService>(engine::Lifetime::Singleton).As<ICheckPointService>();
    builder.Register<LevelCoinsService>(engine::Lifetime::Singleton).As<ILevelCoinsService>();
    builder.Register<FinishReachService>(engine::Lifetime::Singleton).As<IFinishReachService>();
    builder.Register<PortalService>(engine::Lifetime::Singleton).As<IPortalService>();
    // Tick moves this clock forward, hence the entry point registration; as a plain singleton it
    // would keep the time last set.
    builder.RegisterEntryPoint<PlayTimeService>().As<IPlayTimeService>();
    builder.Register<IngameTutorialService>(engine::Lifetime::Singleton).As<IIngameTutorialService>();
}

}  // namespace clamber
