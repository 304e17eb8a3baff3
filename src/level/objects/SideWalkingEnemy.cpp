/*
 * Keeps a single endless back-and-forth tween on the walker, from initialisation until the
 * component is destroyed.
 */
#include "level/objects/SideWalkingEnemy.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

SideWalkingEnemy::SideWalkingEnemy() = default;
SideWalkingEnemy::~SideWalkingEnemy() = default;

void SideWalkingEnemy::Bind(engine::FieldBinder& binder) {
    binder.Field("_enemy", _enemy);
    binder.Field("_targetPosition", _targetPosition);
    binder.Field("_time", _time);
}

void SideWalkingEnemy::OnInitialize() {
    if (_enemy == nullptr || _targetPosition == nullptr) {
        throw engine::GameError("SideWalkingEnemy " + gameObject().name() + " misses its walker or its target");
    }
    Stop();  // a level initialised again starts one walk, not two
    // The target's position is read once, so moving the target later does not change the walk.
    auto tween = engine::Tweens::Move(*_enemy, _targetPosition->position(), _time);
    // Yoyo plays every second loop backwards, so with _time at 2 a round trip takes 4 seconds; the
    // linear ease keeps the pace even up to the turn.
    tween->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kInfinite, engine::LoopType::Yoyo);
    _animation = tween;
}

void SideWalkingEnemy::Stop() {
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
}

void SideWalkingEnemy::OnDestroy() {
    Stop();
}

}  // namespace clamber
