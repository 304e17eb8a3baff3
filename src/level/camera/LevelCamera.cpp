/*
 * Keeps a smoothed follow point and, each LateUpdate, places the camera at that point plus a
 * look-ahead offset plus the current shake. The mode picks which of two follow points is advanced:
 * one trailing the target, or one trailing the target's projection onto a track. Switching modes
 * copies one point into the other. Both paths end in MoveTo, which sets the position and then
 * tells the subscribers. Distances and speeds come from Params, and the wall, floor and ceiling
 * casts use the bounds mask.
 */
#include "level/camera/LevelCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "common/IPlayer.h"
#include "common/ScriptableLayerMask.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace clamber {

namespace {

// Caps on the share of the remaining distance covered in one frame. Staying below 1 keeps a long
// frame from overshooting the goal.
constexpr float kMaxFollowStep = 0.95f;
constexpr float kMaxOffsetStep = 0.7f;
// Hit normals steeper than this are floors or ceilings, not walls the look-ahead must stop at.
constexpr float kWallNormalMaxY = 0.6f;
constexpr float kFloorNormalMinY = 0.8f;

glm::vec2 Xy(const glm::vec3& v) {
    return {v.x, v.y};
}

}  // namespace

void LevelCamera::Bind(engine::FieldBinder& binder) {
    binder.Field("_camera", _camera);
    binder.Field("_params", _params);
    binder.Field("_boundsLayerMask", _boundsLayerMask);
}

// Without an asset the built-in defaults apply, so callers need no null check.
const LevelCameraParams& LevelCamera::Params() const {
    static const LevelCameraParams defaults;
    return _params ? *_params : defaults;
}

// Without an assigned camera the component moves its own object.
engine::Transform& LevelCamera::Moved() const {
    return _camera != nullptr ? _camera->transform() : transform();
}

uint32_t LevelCamera::BoundsMask() const {
    return _boundsLayerMask ? _boundsLayerMask->Mask() : 0u;
}

engine::Transform* LevelCamera::target() const {
    engine::GameObject* object = _target.get();
    return object != nullptr ? &object->transform() : nullptr;
}

void LevelCamera::FollowTarget(engine::Transform* target, bool instantFollow) {
    // Dropped before anything else, so that the death of the former target no longer shakes the
    // camera, even when the new target is null.
    _disposable.Dispose();
    _target = target != nullptr ? &target->gameObject() : nullptr;
    if (target == nullptr) {
        return;
    }
    if (instantFollow) {
        glm::vec3 at = target->position();
        _followPosition = {at.x, at.y + Params().VerticalOffset(), Params().ZPosition()};
        MoveTo(_followPosition);
    } else {
        // The present position already contains the old look-ahead, so clearing the offsets below
        // causes no jump.
        _followPosition = Moved().position();
    }
    _sideOffset = glm::vec2(0.0f);
    _directionalOffset = glm::vec2(0.0f);
    if (auto* player = target->gameObject().GetComponent<IPlayer>()) {
        _disposable = player->OnDead().Subscribe([this](const engine::Unit&) { Shake(); });
    }
}

void LevelCamera::SetRightOffset() {
    _sideOffset.x = Params().DirectionalOffset();
}
void LevelCamera::SetLeftOffset() {
    _sideOffset.x = -Params().DirectionalOffset();
}

void LevelCamera::SetSplineFollowMode(std::vector<glm::vec2> splinePoints) {
    // Copied only when coming from the other mode: a call during spline following swaps the track
    // and lets the glide go on from where it is.
    if (_mode == Mode::NormalOffset) {
        _splineFollowPosition = _followPosition;
    }
    _splineFollow = std::move(splinePoints);
    _mode = Mode::SplineFollow;
}

void LevelCamera::SetNormalOffsetMode() {
    if (_mode == Mode::SplineFollow) {
        _followPosition = _splineFollowPosition;
    }
    _mode = Mode::NormalOffset;
}

void LevelCamera::LateUpdate() {
    if (!_target) {
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    // At speed 10 a frame of 1/60 s covers about 0.17 of the remaining distance; a frame of 0.2 s
    // would give 2 and is held at 0.95.
    float t = std::min(deltaTime * Params().Speed(), kMaxFollowStep);
    if (_mode == Mode::NormalOffset) {
        UpdateNormalOffset(t, deltaTime);
    } else {
        UpdateSplineFollow(t);
    }
}

void LevelCamera::UpdateNormalOffset(float t, float deltaTime) {
    const LevelCameraParams& params = Params();
    glm::vec2 f = Xy(_target->transform().position());
    glm::vec2 goal(f.x, f.y + params.VerticalOffset());
    glm::vec2 follow = Xy(_followPosition) + (goal - Xy(_followPosition)) * t;
    _followPosition.x = follow.x;
    _followPosition.y = follow.y;

    float offsetStep = std::min(params.OffsetSpeed() * deltaTime, kMaxOffsetStep);
    uint32_t mask = BoundsMask();

    float sideLength = glm::length(_sideOffset);
    glm::vec2 d = sideLength > 1e-5f ? _sideOffset / sideLength : glm::vec2(0.0f);
    float sideGoal = _sideOffset.x;
    // Without a running direction there is nothing to look towards, so nothing to stop at either.
    if (sideLength > 1e-5f) {
        // The direction has length 1 here, so the ray reaches 1 + SideOffset from the target.
        engine::RaycastHit2D wall = engine::Physics2D::RayCast(f, d, glm::length(d) + params.SideOffset(), mask);
        if (wall && std::abs(wall.normal.y) <= kWallNormalMaxY) {
            // Stops the look-ahead SideOffset short of the wall. Running right with SideOffset 1
            // and a wall 1.5 units ahead, the goal is 0.5; with the wall 0.4 ahead it is -0.6,
            // which draws the camera back behind the target.
            sideGoal = wall.point.x - params.SideOffset() * d.x - f.x;
        }
    }
    _directionalOffset.x += (sideGoal - _directionalOffset.x) * offsetStep;

    engine::RaycastHit2D floor = engine::Physics2D::RayCast(f, {0.0f, -1.0f}, params.BotOffset(), mask);
    if (floor && floor.normal.y > kFloorNormalMinY) {
        // Places the camera's offset so that the floor lies BotOffset below it: with BotOffset 1
        // and the floor 0.3 below the target, the offset is 0.7. A floor takes precedence, as the
        // ceiling is only looked for without one.
        _verticalOffset.y =
            std::clamp(floor.point.y + params.BotOffset() - f.y, -params.BotOffset(), params.BotOffset());
    } else {
        engine::RaycastHit2D ceiling = engine::Physics2D::RayCast(f, {0.0f, 1.0f}, params.TopOffset(), mask);
        if (ceiling && ceiling.normal.y < -kFloorNormalMinY) {
            // The mirror case: with TopOffset 1 and a ceiling 0.4 above the target, the offset is
            // -0.6. With neither in reach the last vertical goal stays in force.
            _verticalOffset.y =
                std::clamp(ceiling.point.y - params.TopOffset() - f.y, -params.TopOffset(), params.TopOffset());
        }
    }
    _directionalOffset.y += (_verticalOffset.y - _directionalOffset.y) * offsetStep;

    glm::vec3 position = _followPosition + glm::vec3(_directionalOffset, 0.0f) + _localAnimation;
    // The shake can have a z part, which must not change the camera's depth.
    position.z = params.ZPosition();
    MoveTo(position);
}

void LevelCamera::UpdateSplineFollow(float t) {
    const LevelCameraParams& params = Params();
    glm::vec2 p = NearestTrackPoint(Xy(_target->transform().position()));
    _splineTargetPosition = p;
    glm::vec2 follow = Xy(_splineFollowPosition) + (p - Xy(_splineFollowPosition)) * t;
    _splineFollowPosition = {follow, params.ZPosition()};
    // The look-ahead left over from normal mode fades at the same rate as the follow point closes
    // in, instead of vanishing at once.
    _directionalOffset *= 1.0f - t;

    glm::vec3 position = _splineFollowPosition + glm::vec3(_directionalOffset, 0.0f) + _localAnimation;
    position.z = params.ZPosition();
    MoveTo(position);
}

// The target projected onto the line of the nearest segment, unclamped, so that beyond either end of the track
// the camera keeps following its extension.
glm::vec2 LevelCamera::NearestTrackPoint(glm::vec2 target) const {
    // With no track to follow, the last track point stays the goal.
    if (_splineFollow.empty()) {
        return _splineTargetPosition;
    }
    if (_splineFollow.size() == 1) {
        return _splineFollow.front();
    }
    float bestDistance = 1000000.0f;
    glm::vec2 best = _splineFollow.front();
    for (size_t i = 1; i < _splineFollow.size(); ++i) {
        glm::vec2 a = _splineFollow[i - 1];
        glm::vec2 ab = _splineFollow[i] - a;
        float lengthSquared = glm::dot(ab, ab);
        // A segment of no length would divide by zero, so its start point is used.
        float along = lengthSquared > 1e-12f ? glm::dot(target - a, ab) / lengthSquared : 0.0f;
        // The clamped foot decides which segment is nearest, the unclamped one is returned. For a
        // segment from (0, 0) to (10, 0) and a target at (12, 3), the distance is measured to (10,
        // 0) but the result is (12, 0).
        glm::vec2 foot = a + ab * std::clamp(along, 0.0f, 1.0f);
        float distance = glm::length(target - foot);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = a + ab * along;
        }
    }
    return best;
}

void LevelCamera::MoveTo(const glm::vec3& position) {
    Moved().SetPosition(position);
    // Sent after the position is set, because parallax layers read the camera's position in their
    // handlers.
    _onMoved.OnNext();
}

void LevelCamera::Shake() {
    if (_animation) {
        // Dropped without completing; the leftover offset goes too, or the new shake would settle on it.
        _animation->Kill(false);
        _localAnimation = glm::vec3(0.0f);
    }
    const LevelCameraParams& params = Params();
    // The tween only writes _localAnimation; the shake becomes visible when the next update adds
    // it to the position.
    _animation = engine::Tweens::Shake(
        [this] { return _localAnimation; }, [this](const glm::vec3& value) { _localAnimation = value; },
        params.ShakeDuration(), params.ShakeStrength(), params.ShakeVibrato(), 90.0f, true);
    _animation->SetLink(gameObject(), this);
}

void LevelCamera::OnDestroy() {
    // The tween's callbacks and the death subscription both capture this object, so both must end
    // with it.
    if (_animation) {
        _animation->Kill(false);
        _animation.reset();
    }
    _disposable.Dispose();
}

}  // namespace clamber
