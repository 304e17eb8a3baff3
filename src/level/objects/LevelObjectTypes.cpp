/*
 * Fills the engine's type registry with the level components, one registration per type. Each
 * entry can also name a base type the component is registered as, a component type it needs, and
 * the bound fields it can't do without. The fields are given as strings, so they have to agree
 * with the names each type's Bind passes to the binder. Nothing is created here: the function only
 * describes types.
 */
#include "level/objects/LevelObjectTypes.h"

#include "common/IHint.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/objects/ArrowAnimation.h"
#include "level/objects/BeeGraphics.h"
#include "level/objects/Bird.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/BouncingTriggerAnimation.h"
#include "level/objects/Bullet.h"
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
#include "level/objects/FlyingEnemy.h"
#include "level/objects/Hive.h"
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
#include "level/objects/ShootingEnemy.h"
#include "level/objects/ShootingEnemyAnimation.h"
#include "level/objects/SideWalkingEnemy.h"
#include "level/objects/SideWalkingEnemyGraphics.h"
#include "level/objects/TutorialCollider.h"
#include "level/objects/TutorialZone.h"
// Complete service types: registering a component with a Construct instantiates its injection.
#include "level/services/ICheckPointService.h"
#include "level/services/IFinishReachService.h"
#include "level/services/ILevelCoinsService.h"

namespace clamber {

void RegisterLevelObjectTypes() {
    // Fetched once, so all registrations below land in the registry that is current at the time of
    // the call.
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    // No required field is stated for the platform; its own OnInitialize throws a GameError when
    // the body, either collider or the target is missing.
    registry.RegisterComponent<MovingPlatform>().As<ALevelObject>();
    registry.RegisterComponent<MovingPlatformContact>();
    // This effect and the scale effect below run without their parts: with a null collider,
    // particle or target their Start subscribes to nothing, and the platform just shows no effect.
    registry.RegisterComponent<PlatformParticleEffect>();
    registry.RegisterComponent<PlatformScaleEffect>();
    registry.RegisterComponent<CycleMovement>();
    registry.RegisterComponent<ArrowAnimation>();
    registry.RegisterComponent<ScaleAnimation>();
    registry.RegisterComponent<RotateZ>();
    registry.RegisterComponent<DelayedFollow>();
    registry.RegisterComponent<LocalPositionShifter>();
    registry.RegisterComponent<CollectibleCoin>().As<ALevelObject>();
    // PickupEffect also implements ICollectible and ICollectibleState, but ALevelObject is the
    // only base named for it here.
    registry.RegisterComponent<PickupEffect>().As<ALevelObject>();
    registry.RegisterComponent<CollectibleGraphics>();
    registry.RegisterComponent<CollectibleAnimation>();
    registry.RegisterComponent<CollectibleDropAnimation>();
    registry.RegisterComponent<CollectibleParticle>();
    // The string must equal the name used in Bind. The compiler can't compare the two, so renaming
    // a field means changing it in both places.
    registry.RegisterComponent<DamageTrigger>().As<ALevelObject>().NeedsField("_collider");
    registry.RegisterComponent<DamageTriggerAnimation>();
    // Needs takes a component type, while NeedsField takes the name of a bound field.
    registry.RegisterComponent<BouncingTrigger>().Needs<engine::Collider2D>();
    registry.RegisterComponent<BouncingTriggerAnimation>();
    registry.RegisterComponent<RepetitiveTrigger>();
    registry.RegisterComponent<RepetitiveTriggerAnimation>();
    registry.RegisterComponent<DestructibleObject>().As<ALevelObject>().NeedsField("_triggerCollider");
    registry.RegisterComponent<DestructibleObjectAnimation>();
    registry.RegisterComponent<CheckPoint>().As<ALevelObject>().NeedsField("_collider").NeedsField("_spawnPoint");
    registry.RegisterComponent<CheckPointGraphics>();
    // Without a collider LevelFinish::OnInitialize returns before subscribing and the level could
    // never report its finish, hence the requirement. The animator and the sound are left out
    // because LevelFinish checks both for null before use.
    registry.RegisterComponent<LevelFinish>().As<ALevelObject>().NeedsField("_collider");
    registry.RegisterComponent<Portal>();
    registry.RegisterComponent<PortalReceiver>();
    registry.RegisterComponent<TutorialCollider>().As<ALevelObject>();
    registry.RegisterComponent<TutorialZone>();
    registry.RegisterComponent<DestructbleGround>();
    registry.RegisterComponent<PlayerStateTrigger>().As<ALevelObject>();
    registry.RegisterComponent<FlyingEnemy>().Needs<engine::Rigidbody2D>();
    // The three fields listed are the ones that start out null in Hive. `_spawnRate` and
    // `_spawnCount` have usable defaults, one second and one enemy, so a scene may omit them.
    registry.RegisterComponent<Hive>()
        .As<ALevelObject>()
        .NeedsField("_collider")
        .NeedsField("_flyingEnemyTemplate")
        .NeedsField("_spawnPoint");
    registry.RegisterComponent<ShootingEnemy>()
        .As<ALevelObject>()
        .NeedsField("_detectArea")
        .NeedsField("_bulletTemplate")
        .NeedsField("_bulletSpawnPoint");
    registry.RegisterComponent<Bullet>();
    registry.RegisterComponent<SideWalkingEnemy>().As<ALevelObject>().NeedsField("_enemy").NeedsField(
        "_targetPosition");
    // The one entry registered as IHint; it isn't registered as an ALevelObject.
    registry.RegisterComponent<Bird>().As<IHint>().NeedsField("_modelContainer");
    registry.RegisterComponent<BeeGraphics>().NeedsField("_flyingEnemy").NeedsField("_modelContainer");
    registry.RegisterComponent<ShootingEnemyAnimation>().NeedsField("_shootingEnemy");
    registry.RegisterComponent<SideWalkingEnemyGraphics>().NeedsField("_target").NeedsField("_animator");
}

}  // namespace clamber
