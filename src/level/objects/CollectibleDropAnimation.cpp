/*
 * Plays a short jump on the drop container when the collectible is picked up, and otherwise holds
 * the drop at its start position with zero scale, which is what hides it. Awake captures that
 * position once, and both the jump and Reset work from it, so repeated runs do not drift. At most
 * one sequence is kept, and it is killed before another takes over or the drop is reset.
 */
#include "level/objects/CollectibleDropAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CollectibleDropAnimation::Bind(engine::FieldBinder& binder) {
    CollectiblePresenter::Bind(binder);
    binder.Field("_dropContainer", _dropContainer);
    binder.Field("_upTime", _upTime);
    binder.Field("_downTime", _downTime);
    binder.Field("_despawnTime", _despawnTime);
    binder.Field("_jumpHeight", _jumpHeight);
}

// The start position must be known before the first collected value arrives through the subscription.
void CollectibleDropAnimation::Awake() {
    if (_dropContainer != nullptr) {
        _dropStartPosition = _dropContainer->transform().localPosition();
        Reset();
    }
    CollectiblePresenter::Awake();
}

void CollectibleDropAnimation::OnCollectedChanged(bool collected) {
    if (_dropContainer == nullptr) {
        return;
    }
    if (!collected) {
        Reset();
        return;
    }
    engine::Transform& drop = _dropContainer->transform();
    // Append starts a step after the previous one and Join runs alongside it. With the default
    // times and height the drop rises 2 units in 0.5 s, reaching full size after 0.25 s, then
    // falls and shrinks to nothing in another 0.5 s.
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::Tweens::LocalMove(drop, _dropStartPosition + glm::vec3(0.0f, _jumpHeight, 0.0f), _upTime));
    sequence->Join(engine::Tweens::Scale(drop, 1.0f, _upTime * 0.5f));
    sequence->Append(engine::Tweens::LocalMove(drop, _dropStartPosition, _downTime));
    sequence->Join(engine::Tweens::Scale(drop, 0.0f, _downTime));
    sequence->SetLink(*_dropContainer);
    // A second pick-up without a reset in between would otherwise leave two sequences moving the
    // same drop.
    if (_animation) {
        _animation->Kill();
    }
    _animation = sequence;
}

// The kill comes first, or a running sequence could overwrite the position and scale set below.
// Callers check `_dropContainer` beforehand, as it is dereferenced here unchecked.
void CollectibleDropAnimation::Reset() {
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
    engine::Transform& drop = _dropContainer->transform();
    drop.SetLocalPosition(_dropStartPosition);
    drop.SetLocalScale(glm::vec3(0.0f));
}

void CollectibleDropAnimation::OnDestroy() {
    CollectiblePresenter::OnDestroy();
    if (_dropContainer != nullptr) {
        Reset();
    }
}

}  // namespace clamber
