#include "level/objects/LevelObjectTypes.h"

#include "engine/data/TypeRegistry.h"
#include "level/objects/ArrowAnimation.h"
#include "level/objects/CycleMovement.h"
#include "level/objects/DelayedFollow.h"
#include "level/objects/LocalPositionShifter.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/MovingPlatformContact.h"
#include "level/objects/PlatformParticleEffect.h"
#include "level/objects/PlatformScaleEffect.h"
#include "level/objects/RotateZ.h"
#include "level/objects/ScaleAnimation.h"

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
}

}  // namespace clamber
