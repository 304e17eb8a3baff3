/*
 * Makes LevelRedirections known to the engine's current registry as a data asset.
 */
#include "content/ContentTypes.h"

#include "content/LevelRedirections.h"
#include "engine/data/TypeRegistry.h"

namespace clamber {

void RegisterContentTypes() {
    engine::TypeRegistry::Current().RegisterDataAsset<LevelRedirections>();
}

}  // namespace clamber
