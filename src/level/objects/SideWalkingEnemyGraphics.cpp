/*
 * Chooses the walker's left or right clip from how it moved since the last frame.
 */
#include "level/objects/SideWalkingEnemyGraphics.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void SideWalkingEnemyGraphics::Bind(engine::FieldBinder& binder) {
    binder.Field("_target", _target);
    binder.Field("_animator", _animator);
}

void SideWalkingEnemyGraphics::Awake() {
    if (_target == nullptr || _animator == nullptr) {
        return;
    }
    _prevPosition = _target->position();
    // Agrees with _movingRight starting as false; Update plays a clip only on a change, so the two
    // have to begin in step.
    _animator->Play("MoveLeft");
}

void SideWalkingEnemyGraphics::Update() {
    if (_target == nullptr || _animator == nullptr) {
        return;
    }
    const glm::vec3 position = _target->position();
    const glm::vec3 moved = position - _prevPosition;
    const glm::vec3 right = _target->right();
    // Projects the step onto the right axis: with right at (-1, 0), a move of (0.1, 0) gives -0.1,
    // which counts as left. Zero matches neither branch, so a standing walker keeps its clip.
    const float along = moved.x * right.x + moved.y * right.y;
    if (along > 0.0f && !_movingRight) {
        _animator->Play("MoveRight");
        _movingRight = true;
    } else if (along < 0.0f && _movingRight) {
        _animator->Play("MoveLeft");
        _movingRight = false;
    }
    _prevPosition = position;
}

}  // namespace clamber
