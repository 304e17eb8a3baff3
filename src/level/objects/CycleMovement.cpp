#include "level/objects/CycleMovement.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void CycleMovement::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_finalPoint", _finalPoint);
    binder.Field("_time", _time);
}

void CycleMovement::Start() {
    if (_target != nullptr && _finalPoint != nullptr) {
        auto tween = engine::Tweens::Move(*_target, _finalPoint->position(), _time);
        tween->SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
        _tween = tween;
    }
}

void CycleMovement::OnDestroy() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

}  // namespace clamber
