#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "level/camera/LevelCameraParams.h"

namespace engine {
class Camera;
class Tween;
class Transform;
}  // namespace engine

namespace clamber {

class ScriptableLayerMask;

// Moves the level's camera after a target, once a frame after the other updates. Normally it trails the
// target, looks ahead in the running direction but not through walls, and frames floors and ceilings close
// below or above; inside camera zones it follows the nearest point of a track instead. Deaths of an
// IPlayer target shake it.
class LevelCamera : public engine::Component {
public:
    enum class Mode : int32_t { NormalOffset = 0, SplineFollow = 1 };

    void Bind(engine::FieldBinder& binder) override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Follows `target` from now on. With `instantFollow` the camera jumps onto it instead of gliding there.
    void FollowTarget(engine::Transform* target, bool instantFollow);
    // Look ahead to the right or left of the target; the player sets this every physics step.
    void SetRightOffset();
    void SetLeftOffset();
    // Both hand over the smoothed follow point, so that switching never makes the camera jump.
    void SetSplineFollowMode(std::vector<glm::vec2> splinePoints);
    void SetNormalOffsetMode();
    // Each time it has placed the camera: what is drawn relative to the camera (parallax layers) follows
    // from here, whichever order the frame's late updates run in.
    engine::IObservable<engine::Unit>& OnMoved() { return _onMoved; }

    void SetCamera(engine::Camera* camera) { _camera = camera; }
    void SetParams(std::shared_ptr<LevelCameraParams> params) { _params = std::move(params); }
    void SetBoundsLayerMask(std::shared_ptr<ScriptableLayerMask> mask) { _boundsLayerMask = std::move(mask); }

    Mode mode() const { return _mode; }
    // The followed transform; null once its object is destroyed.
    engine::Transform* target() const;
    glm::vec3 followPosition() const { return _followPosition; }
    glm::vec3 splineFollowPosition() const { return _splineFollowPosition; }
    glm::vec2 splineTargetPosition() const { return _splineTargetPosition; }
    glm::vec2 sideOffset() const { return _sideOffset; }
    glm::vec2 directionalOffset() const { return _directionalOffset; }
    glm::vec2 verticalOffset() const { return _verticalOffset; }
    glm::vec3 localAnimation() const { return _localAnimation; }

private:
    const LevelCameraParams& Params() const;
    engine::Transform& Moved() const;
    uint32_t BoundsMask() const;
    void UpdateNormalOffset(float t, float deltaTime);
    void UpdateSplineFollow(float t);
    glm::vec2 NearestTrackPoint(glm::vec2 target) const;
    void Shake();
    void MoveTo(const glm::vec3& position);

    engine::Camera* _camera = nullptr;
    std::shared_ptr<LevelCameraParams> _params;
    std::shared_ptr<ScriptableLayerMask> _boundsLayerMask;
    engine::Ref<engine::GameObject> _target;  // the followed object: the camera stops when it goes
    glm::vec3 _followPosition{0.0f};
    glm::vec3 _splineFollowPosition{0.0f};
    std::vector<glm::vec2> _splineFollow;
    glm::vec2 _splineTargetPosition{0.0f};
    glm::vec2 _sideOffset{0.0f};
    glm::vec2 _directionalOffset{0.0f};
    glm::vec2 _verticalOffset{0.0f};
    glm::vec3 _localAnimation{0.0f};
    std::shared_ptr<engine::Tween> _animation;
    engine::Disposable _disposable;
    Mode _mode = Mode::NormalOffset;
    engine::Subject<> _onMoved;
};

}  // namespace clamber
