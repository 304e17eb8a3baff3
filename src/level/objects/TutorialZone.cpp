/*
 * Scales a hint visual between zero and full size, with one tween at a time.
 */
#include "level/objects/TutorialZone.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void TutorialZone::Bind(engine::FieldBinder& binder) {
    binder.Field("_tutorial", _tutorial);
    binder.Field("_scaleUpTime", _scaleUpTime);
    // The level data spells it so.
    binder.Field("_scaleDownTine", _scaleDownTine);
}

void TutorialZone::Awake() {
    if (_tutorial != nullptr) {
        // Hidden until the first Activate. This overwrites the visual's own scale, and Activate
        // always grows it to 1.
        _tutorial->SetLocalScale(glm::vec3(0.0f));
    }
}

void TutorialZone::Activate() {
    ScaleTo(1.0f, _scaleUpTime);
}

void TutorialZone::Deactivate() {
    ScaleTo(0.0f, _scaleDownTine);
}

void TutorialZone::ScaleTo(float scale, float duration) {
    if (_tutorial == nullptr) {
        return;
    }
    // The previous tween is ended first, so that a quick Deactivate after Activate does not leave
    // two tweens driving the same scale.
    if (_animation) {
        _animation->Kill(true);
    }
    _animation = engine::Tweens::Scale(*_tutorial, scale, duration);
}

void TutorialZone::OnDestroy() {
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
}

}  // namespace clamber
