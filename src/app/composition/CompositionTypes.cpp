/*
 * Puts the installer classes of this folder into the type registry, in two groups. The first group
 * is registered as data assets, whose settings come from an asset. The second is registered as
 * components, which sit on objects in a scene and are also made known under their base
 * SceneInstaller. Registration names types and does not run an installer: services get registered
 * later, when an installer's Install is called with a container builder.
 */
#include "app/composition/CompositionTypes.h"

#include "app/composition/AchievementsInstaller.h"
#include "app/composition/AdvertisementInstaller.h"
#include "app/composition/AppFlowInstaller.h"
#include "app/composition/BootstrapInstaller.h"
#include "app/composition/CrashReportingInstaller.h"
#include "app/composition/DailyRewardInstaller.h"
#include "app/composition/GameServicesInstaller.h"
#include "app/composition/LoadingScreenInstaller.h"
#include "app/composition/LoadingScreenSceneInstaller.h"
#include "app/composition/MainServicesInstaller.h"
#include "app/composition/OSSpecificFeaturesInstaller.h"
#include "app/composition/PopupInstaller.h"
#include "app/composition/PopupMessageServiceInstaller.h"
#include "app/composition/PopupSceneInstaller.h"
#include "app/composition/SfxInstaller.h"
#include "app/composition/SpecialScenesInstaller.h"
#include "app/composition/UISceneInstaller.h"
#include "app/composition/UiServicesInstaller.h"
#include "app/composition/WinterLevelNotifyInstaller.h"
#include "engine/data/TypeRegistry.h"

namespace clamber {

// Works on whichever registry is current at the time of the call, so that registry has to be in
// place first. A new installer needs a line here under the matching group.
void RegisterCompositionTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    registry.RegisterDataAsset<AppFlowInstaller>();
    registry.RegisterDataAsset<MainServicesInstaller>();
    registry.RegisterDataAsset<GameServicesInstaller>();
    registry.RegisterDataAsset<UiServicesInstaller>();
    registry.RegisterDataAsset<PopupMessageServiceInstaller>();
    registry.RegisterDataAsset<SfxInstaller>();
    registry.RegisterDataAsset<SpecialScenesInstaller>();
    registry.RegisterDataAsset<AdvertisementInstaller>();
    registry.RegisterDataAsset<DailyRewardInstaller>();
    registry.RegisterDataAsset<CrashReportingInstaller>();
    registry.RegisterDataAsset<LoadingScreenInstaller>();
    registry.RegisterDataAsset<OSSpecificFeaturesInstaller>();
    registry.RegisterDataAsset<WinterLevelNotifyInstaller>();
    registry.RegisterDataAsset<AchievementsInstaller>();
    registry.RegisterDataAsset<PopupInstaller>();
    registry.RegisterComponent<BootstrapInstaller>().As<SceneInstaller>();
    registry.RegisterComponent<UISceneInstaller>().As<SceneInstaller>().NeedsField("_uiScreen");
    // The string has to equal the name that PopupSceneInstaller::Bind gives the field. Its
    // TestModeInstall and Initialize dereference _popupContainer directly, so they count on the
    // field being set.
    registry.RegisterComponent<PopupSceneInstaller>().As<SceneInstaller>().NeedsField("_popupContainer");
    registry.RegisterComponent<LoadingScreenSceneInstaller>().As<SceneInstaller>();
}

}  // namespace clamber
