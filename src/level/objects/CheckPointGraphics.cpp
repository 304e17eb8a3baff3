/*
 * Mirrors the checkpoint's used flag through one subscription made in Awake, which needs the
 * checkpoint set by then. Each value received drives the animator and both indicators from the
 * same flag, so they cannot disagree, and a value of false puts the unused look back.
 */
#include "level/objects/CheckPointGraphics.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/CheckPoint.h"

namespace clamber {

void CheckPointGraphics::Bind(engine::FieldBinder& binder) {
    binder.Field("_checkPoint", _checkPoint);
    binder.Field("_animator", _animator);
    binder.Field("_redIndicator", _redIndicator);
    binder.Field("_greenIndicator", _greenIndicator);
}

void CheckPointGraphics::Awake() {
    if (_checkPoint == nullptr) {
        return;
    }
    _subscription = _checkPoint->UsedProperty().Subscribe([this](const bool& used) { Show(used); });
}

// Each part is checked on its own, so a checkpoint may have only some of them.
void CheckPointGraphics::Show(bool used) {
    if (_animator != nullptr) {
        _animator->Play(used ? "Active" : "Inactive");
    }
    if (_greenIndicator != nullptr) {
        _greenIndicator->SetActive(used);
    }
    if (_redIndicator != nullptr) {
        _redIndicator->SetActive(!used);
    }
}

}  // namespace clamber
