#include "scenes/SceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "scenes/CustomizationRoom.h"

namespace clamber {

void RegisterSceneTypes() {
    engine::TypeRegistry::Current().RegisterComponent<CustomizationRoom>();
}

}  // namespace clamber
