/*
 * Adds two component types and one data asset type to the type registry that is current at the
 * time of the call.
 */
#include "scenes/SceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "scenes/CombinedScriptableInstaller.h"
#include "scenes/CustomizationRoom.h"
#include "scenes/SceneInstaller.h"

namespace clamber {

void RegisterSceneTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<CustomizationRoom>();
    registry.RegisterComponent<SceneInstaller>();
    registry.RegisterDataAsset<CombinedScriptableInstaller>();
}

}  // namespace clamber
