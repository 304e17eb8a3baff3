/*
 * Runs a loaded list of installers against one builder; an empty list adds nothing.
 */
#include "scenes/CombinedScriptableInstaller.h"

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CombinedScriptableInstaller::Install(engine::ContainerBuilder& builder) {
    for (const auto& installer : _installers) {
        installer->Install(builder);
    }
}

void CombinedScriptableInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_installers", _installers);
}

void CombinedScriptableInstaller::OnLoaded() {
    // Rejects empty entries at load, since Install calls each one without a check. The index
    // counts from 0, so a gap in third place reports `_installers[2]`.
    for (size_t i = 0; i < _installers.size(); ++i) {
        if (_installers[i] == nullptr) {
            throw engine::GameError("_installers[" + std::to_string(i) + "]: must be set");
        }
    }
}

}  // namespace clamber
