/*
 * Starts an endlessly restarting move tween and kills it when the component is destroyed.
 */
#include "level/objects/RepeatingMove.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"

namespace clamber {

void RepeatingMove::StartLoop(engine::Transform& target, glm::vec3 to, float duration, bool local) {
    auto tween = local ? engine::Tweens::LocalMove(target, to, duration) : engine::Tweens::Move(target, to, duration);
    tween->SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
    // Kept for OnDestroy: an infinite tween never completes by itself.
    _tween = tween;
}

void RepeatingMove::OnDestroy() {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

}  // namespace clamber
