/*
 * Shows or hides one effect's visual by toggling the bound container; with none bound,
 * SetActivated does nothing.
 */
#include "player/CharacterEffectGraphics.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CharacterEffectGraphics::Bind(engine::FieldBinder& binder) {
    binder.Field("_container", _container);
}

void CharacterEffectGraphics::SetActivated(bool activated) {
    if (_container != nullptr) {
        _container->SetActive(activated);
    }
}

}  // namespace clamber
