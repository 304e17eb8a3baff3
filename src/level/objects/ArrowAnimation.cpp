#include "level/objects/ArrowAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void ArrowAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_finalPosition", _finalPosition);
    binder.Field("_moveTime", _moveTime);
}

void ArrowAnimation::Start() {
    if (_target != nullptr && _finalPosition != nullptr) {
        auto tween = engine::Tweens::LocalMove(*_target, _finalPosition->localPosition(), _moveTime);
        tween->SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
        _tween = tween;
    }
}

void ArrowAnimation::OnDestroy() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

}  // namespace clamber
