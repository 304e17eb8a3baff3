#include "level/objects/ScaleAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void ScaleAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_minScale", _minScale);
    binder.Field("_maxScale", _maxScale);
    binder.Field("_scaleTime", _scaleTime);
    binder.Field("_timeScaleIndependent", _timeScaleIndependent);
}

void ScaleAnimation::Start() {
    if (_target != nullptr) {
        ScaleTowards(true);
    }
}

// Each half starts from where the last one ended, so the pulse stays between the two scales for good (a looping
// sequence of the two would have to rewind both halves onto the same scale every loop).
void ScaleAnimation::ScaleTowards(bool up) {
    auto tween = engine::Tweens::Scale(*_target, up ? _maxScale : _minScale, _scaleTime);
    tween->SetUpdate(_timeScaleIndependent).OnComplete([this, up] { ScaleTowards(!up); });
    _tween = tween;
}

void ScaleAnimation::OnDestroy() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

}  // namespace clamber
