/*
 * Plays a two-step scale sequence that the caller can await, and keeps hold of it so that it can
 * be killed with the component.
 */
#include "ui/framework/ScalingSpawnAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void ScalingSpawnAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_duration", _duration);
    binder.Field("_maxSize", _maxSize);
}

void ScalingSpawnAnimation::OnDestroy() {
    if (_animation != nullptr) {
        _animation->Kill();
    }
}

engine::Task<> ScalingSpawnAnimation::PlayAnimation() {
    gameObject().SetActive(true);
    transform().SetLocalScale(glm::vec3(0));
    auto sequence = engine::Tweens::Sequence();
    // With the defaults the scale goes from 0 to 1.2 in 0.2 s, then to 1 in another 0.2 s, 0.4 s
    // in all.
    sequence->Append(engine::Tweens::Scale(transform(), _maxSize, _duration))
        .Append(engine::Tweens::Scale(transform(), 1.0f, _duration));
    sequence->SetUpdate(true);
    // Kept for OnDestroy, since the tweens work on this object's transform.
    _animation = sequence;
    co_await sequence->ToTask();
}

}  // namespace clamber
