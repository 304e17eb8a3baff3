/*
 * Makes TestAppFlowInstaller known to the current type registry as a data asset type.
 */
#include "app/states/AppStateTypes.h"

#include "app/states/TestAppFlowInstaller.h"
#include "engine/data/TypeRegistry.h"

namespace clamber {

void RegisterAppStateTypes() {
    engine::TypeRegistry::Current().RegisterDataAsset<TestAppFlowInstaller>();
}

}  // namespace clamber
