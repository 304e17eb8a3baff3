/*
 * Runs a two-part scale tween on each player touch. Start stores the rest scale and subscribes,
 * Squash rebuilds the sequence, and OnDestroy ends both.
 */
#include "level/objects/PlatformScaleEffect.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "level/objects/PlayerTouch.h"

namespace clamber {

void PlatformScaleEffect::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_target", _target);
    binder.Field("_scaleTime", _scaleTime);
    binder.Field("_scale", _scale);
}

void PlatformScaleEffect::Start() {
    if (_target == nullptr || _collider == nullptr) {
        return;
    }
    // Read before any squash can run, because every sequence returns to this value.
    _startScale = _target->localScale();
    SubscribePlayerTouch(*_collider, _subscriptions, [this] { Squash(); });
}

void PlatformScaleEffect::Squash() {
    // Completed, not just killed: a landing in mid-squash starts again from the rest scale.
    if (_sequence) {
        _sequence->Kill(true);
    }
    _sequence = engine::Tweens::Sequence();
    // Each half lasts `_scaleTime`: the default 0.1 gives 0.2 seconds in all.
    _sequence->Append(engine::Tweens::Scale(*_target, _scale, _scaleTime))
        .Append(engine::Tweens::Scale(*_target, _startScale, _scaleTime));
    // Ties the tween to the target's object, which may be destroyed before this component.
    _sequence->SetLink(_target->gameObject());
}

void PlatformScaleEffect::OnDestroy() {
    _subscriptions.Clear();
    if (_sequence) {
        _sequence->Kill();
        _sequence.reset();
    }
}

}  // namespace clamber
