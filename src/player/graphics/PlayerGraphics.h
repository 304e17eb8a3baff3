#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "player/graphics/IPlayerGraphics.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SceneTemplate;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace clamber {

class IPlayerSkinService;
class PlayerSkin;
class RigPositionConstraint;

// The character's presentation on its cut-out rig: cross-fades the animator between the named states and feeds
// its parameters, turns the body to follow walls, mirrors the rig when the running direction changes, pulls
// the rig's upper and whole body on jumps and landings, plays the puffs and sounds, and dresses the rig in the
// current skin. Calls arrive from the physics step; Update eases the pose towards them on frame time.
class PlayerGraphics : public engine::Component, public IPlayerGraphics {
public:
    enum class RotationMode { Zero, WallClimbing };

    ~PlayerGraphics() override;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Wears every skin the service makes current, for as long as this component lives.
    void Construct(std::shared_ptr<IPlayerSkinService> playerSkin);

    void PlayIdleAnimation() override;
    void PlayFallAnimation() override;
    void PlayRunAnimation() override;
    void PlayDeadAnimation() override;
    void PlayClimbAnimation(bool forceClimb) override;
    void PlaySlideAnimation() override;
    void PlayJumpAnimation() override;
    void PlayPushAnimation() override;
    void TurnRight() override;
    void TurnLeft() override;
    void SetZeroRotation() override;
    void SetWallClimbingRotation(glm::vec2 normal) override;
    void PlayJumpEffect() override;
    void PlayPushEffect(glm::vec2 direction) override;
    void PlayLandSound() override;
    void PlayJumpSound() override;
    void PlaySpring() override;
    void SetForwardSpeed(float speed) override;

    bool mirrored() const { return _mirrored; }
    RotationMode rotationMode() const { return _rotationMode; }
    float forwardSpeed() const { return _forwardSpeed; }
    engine::Animator* animator() const { return _animator; }

private:
    void ApplySkin(const std::shared_ptr<PlayerSkin>& skin);
    static void SetTrail(engine::Transform* holder, const std::shared_ptr<engine::SceneTemplate>& trail);

    void CommonStart();
    void StopRunSound();
    void ResetDeath();
    void CrossFade(std::string_view state, float seconds);
    void PlayJumpRigAnimation();
    void PlayLandRigAnimation();
    void PlayRigAnimation(glm::vec3 upperBodyOffset, glm::vec3 wholeBodyOffset, float duration);
    void PlayRigWeightAnimation();
    void FinishRigWeightAnimation();
    engine::TweenPtr MakeWeightSequence(RigPositionConstraint& constraint);
    engine::TweenPtr MakeOffsetSequence(engine::Transform& target, glm::vec3 offset, float duration);
    void AimParticles(engine::ParticleSystem* effect, float designedDirection);

    void UpdateClimbSound();
    void UpdateMovementParameters(float frameTime);
    void UpdateBodyRotation(float frameTime);
    void UpdateFacingTurn(float frameTime);
    void UpdateMirror(float frameTime);
    void UpdateForwardOffset(float frameTime);

    engine::Animator* _animator = nullptr;
    engine::Transform* _playerRotation = nullptr;  // turned about z to follow walls
    engine::Transform* _mirrorRotation = nullptr;  // turned about y: drawn as a horizontal mirror
    // The face: slides towards the middle of the body as the character turns towards the viewer.
    engine::Transform* _yRotation = nullptr;
    engine::Transform* _offsetTransform = nullptr;  // shifted along x (towards the wall when climbing)
    engine::Transform* _deathTransform = nullptr;
    RigPositionConstraint* _upperBodyConstraint = nullptr;
    RigPositionConstraint* _wholeBodyConstraint = nullptr;
    engine::Transform* _upperBody = nullptr;  // the constraints' targets, moved by the jump and land pulls
    engine::Transform* _wholeBody = nullptr;
    engine::SpriteRenderer* _bodyMesh = nullptr;
    std::vector<engine::SpriteRenderer*> _bootsMesh;  // both boots wear the skin's boots
    engine::Transform* _leftLegTrailContainer = nullptr;
    engine::Transform* _rightLegTrailContainer = nullptr;
    engine::Transform* _centralTrailContainer = nullptr;
    engine::ParticleSystem* _jumpEffect = nullptr;
    engine::ParticleSystem* _pushEffect = nullptr;
    engine::Transform* _jumpEffectContainer = nullptr;
    engine::ParticleSystem* _landEffect = nullptr;  // the puff of a landing, at the feet
    engine::AudioSource* _runSound = nullptr;
    engine::AudioSource* _climbSound = nullptr;
    engine::AudioSource* _landSound = nullptr;
    engine::AudioSource* _jumpSound = nullptr;
    engine::AudioSource* _spring = nullptr;
    engine::AudioSource* _lose = nullptr;

    // Local offsets of the pull targets at the height of a jump or a landing.
    glm::vec3 _upperBodyJump{0.0f};
    glm::vec3 _wholeBodyJump{0.0f};
    glm::vec3 _upperBodyLand{0.0f};
    glm::vec3 _wholeBodyLand{0.0f};
    float _jumpRigDuration = 1;  // seconds out, and as many back
    float _landRigDuration = 1;
    float _rigDuration = 0.2f;  // seconds the pulls hold at full weight
    float _rigEnableTime = 0.5f;
    float _rigDisableTime = 0.5f;
    float _mirrorRotationSpeed = 180;  // degrees/s
    float _yRotationSpeed = 180;       // degrees/s
    float _climbForwardOffset = -0.2f;
    float _forwardOffsetSpeed = 1;  // units/s

    RotationMode _rotationMode = RotationMode::Zero;
    bool _mirrored = false;  // true: facing right
    float _targetRotation = 0;
    float _currentRotation = 0;
    float _targetYRotation = 0;
    float _currentYRotation = 0;
    float _targetForwardOffset = 0;
    float _currentForwardOffset = 0;
    float _currentMirrorRotation = 0;
    glm::vec2 _groundNormal{0.0f, 1.0f};
    glm::vec3 _lastPosition{0.0f};
    bool _fromAir = false;
    float _forwardSpeed = 0;
    bool _climbSoundNeeded = false;
    bool _climbSoundActive = false;
    engine::TweenPtr _upperBodyRigAnimation;  // the constraints' weights
    engine::TweenPtr _wholeBodyRigAnimation;
    engine::TweenPtr _upperBodyAnimation;  // the targets' offsets
    engine::TweenPtr _wholeBodyAnimation;
    engine::TweenPtr _deathAnimation;
    glm::vec3 _jumpEffectStartLocalPosition{0.0f};

    // Our particles fly in world directions; the designer's directions are turned with the effect's holder.
    float _jumpEffectDirection = 90;
    float _pushEffectDirection = 90;
    glm::vec3 _faceRestPosition{0.0f};
    std::shared_ptr<IPlayerSkinService> _playerSkin;
    engine::Disposable _skinSubscription;
};

}  // namespace clamber
