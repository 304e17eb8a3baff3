#include "player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "player/PlayerParameters.h"

namespace clamber {

void RegisterPlayerTypes() {
    engine::TypeRegistry::Instance().RegisterDataAsset<PlayerParameters>("PlayerParameters");
}

}  // namespace clamber
