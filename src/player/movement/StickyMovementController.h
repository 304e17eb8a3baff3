#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/CombinedLayerMaskContainer.h"
#include "common/IMovable.h"
#include "common/IStickyMovementParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"
#include "player/movement/MoveState.h"
#include "player/movement/StickyMovementParams.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace clamber {

class StickySurface;

// Moves its object's kinematic body along any surface (floor, slope, wall, ceiling) by ray casts and move
// requests: it follows the surface's curve, wraps round convex edges, drops off, falls under the parameters'
// gravity, re-attaches, bounces off bouncing surfaces and rides sticky ones. The physics never pushes the body.
//
// One Tick per physics step: its own (FixedUpdate) unless `_manualRun` is set, then its owner's. A move
// request shows only after the step's simulation, so positions read during a tick are those before it.
class StickyMovementController : public engine::Component, public IMovable {
public:
    using Params = std::shared_ptr<const IStickyMovementParams>;

    void Tick();

    engine::IReadOnlyReactiveProperty<MoveState>& StateProperty() { return _state; }
    engine::IReadOnlyReactiveProperty<engine::Ref<engine::Collider2D>>& CurrentColliderProperty() {
        return _currentCollider;
    }
    engine::IReadOnlyReactiveProperty<Params>& GroundMovementParams() { return _groundMovementParams; }
    MoveState State() const { return _state.Value(); }
    engine::Collider2D* CurrentCollider() const { return _currentCollider.Value().get(); }
    const IStickyMovementParams& DefaultParams() const;
    const Params& OverrideMovementParams() const { return _overrideMovementParams; }
    void SetOverrideMovementParams(Params value) { _overrideMovementParams = std::move(value); }
    // The override if set, else the held surface's set, else the default.
    const IStickyMovementParams& CurrentParams() const;

    // The speed the running speed approaches: the floor or the climbing speed (by the last surface's normal)
    // in the running direction.
    float TargetSpeed() const;
    float CurrentForwardSpeed() const { return TargetSpeed(); }
    // The running speed now, plus the parameters' constant slide.
    float FinalWalkSpeed() const;
    glm::vec2 Gravity() const { return CurrentParams().Gravity(); }
    glm::vec2 FallingSpeed() const { return _fallingSpeed; }
    void SetFallingSpeed(glm::vec2 value) { _fallingSpeed = value; }
    glm::vec2 GroundNormal() const { return _groundNormal; }
    // The body's displacement over the last tick.
    glm::vec2 ActualMoveDirection() const { return _moveDirection; }

    // Where the body stands, plus what carriers have moved it by so far in this step.
    glm::vec2 Position() const override;
    // A carrier's move (a sticky surface, a moving platform): by `value - Position()`, added to the body's own
    // move of this step, whichever of them comes first; the approach target moves along.
    void SetPosition(glm::vec2 value) override;

    void StartMovingForward() { _forwardSpeedMultiplier = 1.0f; }
    void StartMovingBackward() { _forwardSpeedMultiplier = -1.0f; }
    void StopMovingInstantly();
    // Falling from rest, keeping whatever it holds (collider, surface parameters, sticky surface).
    void ResetAllMovementInstantly();
    void JumpInDirection(glm::vec3 direction, float jumpSpeed);
    void MoveToContactPosition(glm::vec3 targetPosition, float speed);
    void DetachFromGround();
    // How far the surface ahead (or behind) is along the held surface, up to 100; `normal` is its normal (up
    // when nothing is there).
    float GetDistanceToFrontWall(bool forward, glm::vec2& normal) const;

    // Running speed now (without the constant slide), running direction, time held on a ceiling.
    float RunningSpeed() const { return _currentForwardSpeed; }
    float ForwardSpeedMultiplier() const { return _forwardSpeedMultiplier; }
    float DetachTimer() const { return _detachTimer; }
    glm::vec2 TargetContactPosition() const { return _targetContactPosition; }
    // The sticky surface last grabbed; null after a jump or once it is destroyed.
    StickySurface* RememberedStickySurface() const { return _stickySurface.get(); }

    void SetLayerMask(CombinedLayerMaskContainer value) { _layerMask = std::move(value); }
    void SetContactDistance(float value) { _contactDistance = value; }
    void SetGroundOffset(float value) { _groundOffset = value; }
    void SetDefaultParams(std::shared_ptr<StickyMovementParams> value) { _defaultParams = std::move(value); }
    void SetManualRun(bool value) { _manualRun = value; }
    float ContactDistance() const { return _contactDistance; }
    float GroundOffset() const { return _groundOffset; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // What a grab test hands back; its failure values are zero, up and none.
    struct Grab {
        glm::vec2 position{0.0f};
        glm::vec2 normal{0.0f, 1.0f};
        engine::Collider2D* collider = nullptr;
        glm::vec2 point{0.0f};  // where the ray met the surface
    };

    void UpdateOnGround();
    void UpdateFalling();
    void UpdateMovingToContact();
    void Snap();

    bool TryGrabInDirection(glm::vec2 origin, glm::vec2 direction, Grab& out, float offsetMultiplier);
    bool TryGrabForward(Grab& out);
    bool TryGrabBottom(Grab& out);
    bool TryGrabBottomStep(Grab& out);
    bool TryGrabBottomSides(Grab& out);
    // Carries the body on round a sharp edge the side probes took it to, until a probe holds the new face.
    bool ContinueWrap(Grab& out);

    void RememberStickySurface(StickySurface& surface);
    glm::vec2 BodyPosition() const;
    // The body's own move of this step (from the tick).
    void RequestMove(glm::vec2 position);
    static int64_t RequestStep();
    // Starts a new step's requests once the last step has applied the old ones.
    void ForgetAppliedRequests();
    glm::vec2 CarriedThisStep() const;
    // Sends the body to its own move (or where it stands) plus what carriers moved it by.
    void SendMoveRequest();
    uint32_t Mask() const { return _layerMask.Mask(); }

    // Designer-set.
    CombinedLayerMaskContainer _layerMask;
    float _contactDistance = 0.0f;
    float _groundOffset = 0.0f;
    std::shared_ptr<StickyMovementParams> _defaultParams;
    bool _manualRun = false;

    Params _overrideMovementParams;
    engine::ReactiveProperty<Params> _groundMovementParams;
    engine::ReactiveProperty<MoveState> _state{MoveState::OnGround};
    engine::Ref<StickySurface> _stickySurface;  // made in the .cpp, where StickySurface is complete
    engine::ReactiveProperty<engine::Ref<engine::Collider2D>> _currentCollider{nullptr};
    float _currentForwardSpeed = 0.0f;
    float _forwardSpeedMultiplier = 0.0f;
    glm::vec2 _groundNormal{0.0f, 1.0f};
    float _detachTimer = 0.0f;
    glm::vec2 _fallingSpeed{0.0f};
    glm::vec2 _targetContactPosition{0.0f};
    float _movingToContactSpeed = 0.0f;
    glm::vec2 _moveDirection{0.0f};
    glm::vec2 _lastPos{0.0f};
    // Round a sharp convex edge the side probes grab the new face before the body is over it, so the next tick's
    // probes would find only the face it came from and take it back there, step after step. While it is carried
    // round, that face is behind it: the normal it had there and where the body stands off the new face.
    bool _wrapping = false;
    glm::vec2 _wrappedFromNormal{0.0f};
    glm::vec2 _wrapTarget{0.0f};
    engine::Rigidbody2D* _rigidBody = nullptr;

    // The requests for one simulation step (`_requestStep`): a later request replaces an earlier one at the
    // body, so every request sends the sum of the two.
    int64_t _requestStep = -1;
    bool _hasOwnMove = false;
    glm::vec2 _ownMove{0.0f};
    glm::vec2 _carried{0.0f};

    engine::Disposable _stateLog;
};

}  // namespace clamber
