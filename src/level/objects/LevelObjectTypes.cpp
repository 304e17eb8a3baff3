#include "level/objects/LevelObjectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "level/objects/ArrowAnimation.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/BouncingTriggerAnimation.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CheckPointGraphics.h"
#include "level/objects/CollectibleAnimation.h"
#include "level/objects/CollectibleCoin.h"
#include "level/objects/CollectibleDropAnimation.h"
#include "level/objects/CollectibleGraphics.h"
#include "level/objects/CollectibleParticle.h"
#include "level/objects/CycleMovement.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/DamageTriggerAnimation.h"
#include "level/objects/DelayedFollow.h"
#include "level/objects/DestructbleGround.h"
#include "level/objects/DestructibleObject.h"
#include "level/objects/DestructibleObjectAnimation.h"
#include "level/objects/LevelFinish.h"
#include "level/objects/LocalPositionShifter.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "level/objects/PickupEffect.h"
#include "level/objects/PlatformParticleEffect.h"
#include "level/objects/PlatformScaleEffect.h"
#include "level/objects/PlayerStateTrigger.h"
#include "level/objects/Portal.h"
#include "level/objects/PortalReceiver.h"
#include "level/objects/RepetitiveTrigger.h"
#include "level/objects/RepetitiveTriggerAnimation.h"
#include "level/objects/RotateZ.h"
#include "level/objects/ScaleAnimation.h"
#include "level/objects/TutorialCollider.h"
#include "level/objects/TutorialZone.h"
// Complete service types: registering a component with a Construct instantiates its injection.
#include "level/services/ICheckPointService.h"
#include "level/services/IFinishReachService.h"
#include "level/services/ILevelCoinsService.h"

namespace clamber {

void RegisterLevelObjectTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    registry.RegisterComponent<MovingPlatform>("MovingPlatform", {"ALevelObject"});
    registry.RegisterComponent<MovingPlatformContact>("MovingPlatformContact");
    registry.RegisterComponent<PlatformParticleEffect>("PlatformParticleEffect");
    registry.RegisterComponent<PlatformScaleEffect>("PlatformScaleEffect");
    registry.RegisterComponent<CycleMovement>("CycleMovement");
    registry.RegisterComponent<ArrowAnimation>("ArrowAnimation");
    registry.RegisterComponent<ScaleAnimation>("ScaleAnimation");
    registry.RegisterComponent<RotateZ>("RotateZ");
    registry.RegisterComponent<DelayedFollow>("DelayedFollow");
    registry.RegisterComponent<LocalPositionShifter>("LocalPositionShifter");
    registry.RegisterComponent<CollectibleCoin>("CollectibleCoin", {"ALevelObject"});
    registry.RegisterComponent<PickupEffect>("PickupEffect", {"ALevelObject"});
    registry.RegisterComponent<CollectibleGraphics>("CollectibleGraphics");
    registry.RegisterComponent<CollectibleAnimation>("CollectibleAnimation");
    registry.RegisterComponent<CollectibleDropAnimation>("CollectibleDropAnimation");
    registry.RegisterComponent<CollectibleParticle>("CollectibleParticle");
    registry.RegisterComponent<DamageTrigger>("DamageTrigger", {"ALevelObject"});
    registry.RegisterComponent<DamageTriggerAnimation>("DamageTriggerAnimation");
    registry.RegisterComponent<BouncingTrigger>("BouncingTrigger");
    registry.RegisterComponent<BouncingTriggerAnimation>("BouncingTriggerAnimation");
    registry.RegisterComponent<RepetitiveTrigger>("RepetitiveTrigger");
    registry.RegisterComponent<RepetitiveTriggerAnimation>("RepetitiveTriggerAnimation");
    registry.RegisterComponent<DestructibleObject>("DestructibleObject", {"ALevelObject"});
    registry.RegisterComponent<DestructibleObjectAnimation>("DestructibleObjectAnimation");
    registry.RegisterComponent<CheckPoint>("CheckPoint", {"ALevelObject"});
    registry.RegisterComponent<CheckPointGraphics>("CheckPointGraphics");
    registry.RegisterComponent<LevelFinish>("LevelFinish", {"ALevelObject"});
    registry.RegisterComponent<Portal>("Portal");
    registry.RegisterComponent<PortalReceiver>("PortalReceiver");
    registry.RegisterComponent<TutorialCollider>("TutorialCollider", {"ALevelObject"});
    registry.RegisterComponent<TutorialZone>("TutorialZone");
    registry.RegisterComponent<DestructbleGround>("DestructbleGround");
    registry.RegisterComponent<PlayerStateTrigger>("PlayerStateTrigger", {"ALevelObject"});
}

}  // namespace clamber
