/*
 * Registers HouseAdCard as a component and AdMediationSettings as a data asset with the type
 * registry current at the call.
 */
#include "platform/PlatformTypes.h"

#include "engine/data/TypeRegistry.h"
#include "platform/AdMediationSettings.h"
#include "platform/HouseAdCard.h"

namespace clamber {

void RegisterPlatformTypes() {
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<HouseAdCard>();
    registry.RegisterDataAsset<AdMediationSettings>();
}

}  // namespace clamber
