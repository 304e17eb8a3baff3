/*
 * Presents the character through an animator, eased rotations, tweens, particles and sounds. The
 * play, turn and rotation calls start effects or store targets, and Update moves the visible pose
 * towards those targets frame by frame. The calls share state: _fromAir makes the next idle or run
 * show a landing, _mirrored picks the side, and _forwardSpeed decides between climbing and
 * hanging. Callers therefore set the facing first, then the speed, then the animation that reads
 * them. Construct subscribes to the skin service, and each skin it delivers is applied to the
 * sprites and trails.
 */
#include "player/graphics/PlayerGraphics.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "common/MathHelp.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/IPlayerSkinService.h"
#include "meta/PlayerSkin.h"
#include "player/graphics/RigPositionConstraint.h"

namespace clamber {
namespace {

constexpr std::string_view kInAirDown = "InAirDown";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kRun = "Run";
constexpr std::string_view kDead = "Dead";
constexpr std::string_view kClimb = "Climb";
constexpr std::string_view kSlideLeft = "SlideLeft";
constexpr std::string_view kSlideRight = "SlideRight";
constexpr std::string_view kJump = "Jump";
constexpr std::string_view kPush = "Push";
constexpr std::string_view kLand = "Land";
constexpr std::string_view kLandIdle = "LandIdle";
constexpr std::string_view kGrabLeft = "Grab_Left";
constexpr std::string_view kGrabRight = "Grab_Right";

// The body turns to follow a wall at this many degrees a second.
constexpr float kBodyRotationSpeed = 180;

// The signed shortest turn from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference, so a negative remainder is lifted by 360 before the
    // shorter way is picked. From 170 to -170: -340, then 20. From 10 to 350: 340, then -20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0) {
        delta += 360.0f;
    }
    return delta > 180.0f ? delta - 360.0f : delta;
}

// Turns the shorter way round by at most `maxStep`, taking the target once it is within the step.
float MoveTowardsAngle(float current, float target, float maxStep) {
    float delta = DeltaAngle(current, target);
    if (-maxStep < delta && delta < maxStep) {
        return target;
    }
    // Aims at current + delta, not at target, to go the short way across 180: from 170 to -170
    // with a step of 5 this gives 175. The angle may pass 180 on the way, until the target itself
    // is taken.
    return MathHelp::MoveTowards(current, current + delta, maxStep);
}

glm::quat TurnAbout(float degrees, glm::vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

void Play(engine::AudioSource* sound) {
    if (sound != nullptr) {
        sound->Play();
    }
}

void Stop(engine::AudioSource* sound) {
    if (sound != nullptr) {
        sound->Stop();
    }
}

// Forgets the tween as well as killing it, so a later call finds null and does nothing. The rig
// tweens are killed with `complete` true, the death drop with false.
void KillTween(engine::TweenPtr& tween, bool complete) {
    if (tween != nullptr) {
        tween->Kill(complete);
        tween.reset();
    }
}

}  // namespace

PlayerGraphics::~PlayerGraphics() {
    // The subscription's callback holds a bare this pointer, so it must end here at the latest,
    // even if OnDestroy hasn't run.
    _skinSubscription.Dispose();
}

void PlayerGraphics::Bind(engine::FieldBinder& binder) {
    binder.Field("_animator", _animator);
    binder.Field("_playerRotation", _playerRotation);
    binder.Field("_mirrorRotation", _mirrorRotation);
    binder.Field("_yRotation", _yRotation);
    binder.Field("_offsetTransform", _offsetTransform);
    binder.Field("_deathTransform", _deathTransform);
    binder.Field("_upperBodyConstraint", _upperBodyConstraint);
    binder.Field("_wholeBodyConstraint", _wholeBodyConstraint);
    binder.Field("_upperBody", _upperBody);
    binder.Field("_wholeBody", _wholeBody);
    binder.Field("_bodyMesh", _bodyMesh);
    binder.Field("_bootsMesh", _bootsMesh);
    binder.Field("_leftLegTrailContainer", _leftLegTrailContainer);
    binder.Field("_rightLegTrailContainer", _rightLegTrailContainer);
    binder.Field("_centralTrailContainer", _centralTrailContainer);
    binder.Field("_jumpEffect", _jumpEffect);
    binder.Field("_pushEffect", _pushEffect);
    binder.Field("_jumpEffectContainer", _jumpEffectContainer);
    binder.Field("_landEffect", _landEffect);
    binder.Field("_runSound", _runSound);
    binder.Field("_climbSound", _climbSound);
    binder.Field("_landSound", _landSound);
    binder.Field("_jumpSound", _jumpSound);
    binder.Field("_spring", _spring);
    binder.Field("_lose", _lose);
    binder.Field("_upperBodyJump", _upperBodyJump);
    binder.Field("_wholeBodyJump", _wholeBodyJump);
    binder.Field("_upperBodyLand", _upperBodyLand);
    binder.Field("_wholeBodyLand", _wholeBodyLand);
    binder.Field("_jumpRigDuration", _jumpRigDuration);
    binder.Field("_landRigDuration", _landRigDuration);
    binder.Field("_rigDuration", _rigDuration);
    binder.Field("_rigEnableTime", _rigEnableTime);
    binder.Field("_rigDisableTime", _rigDisableTime);
    binder.Field("_mirrorRotationSpeed", _mirrorRotationSpeed);
    binder.Field("_yRotationSpeed", _yRotationSpeed);
    binder.Field("_climbForwardOffset", _climbForwardOffset);
    binder.Field("_forwardOffsetSpeed", _forwardOffsetSpeed);
}

void PlayerGraphics::Awake() {
    // Without this the first frame would read the whole way from the origin as speed.
    _lastPosition = transform().position();
    if (_yRotation != nullptr) {
        _faceRestPosition = _yRotation->localPosition();
    }
    if (_jumpEffect != nullptr) {
        // Kept because AimParticles overwrites the direction in these settings; starting from the
        // overwritten value would add one turn to the next.
        _jumpEffectDirection = _jumpEffect->settings().direction;
    }
    if (_pushEffect != nullptr) {
        _pushEffectDirection = _pushEffect->settings().direction;
    }
}

void PlayerGraphics::OnDestroy() {
    _skinSubscription.Dispose();
    KillTween(_deathAnimation, false);
}

void PlayerGraphics::Construct(std::shared_ptr<IPlayerSkinService> playerSkin) {
    // Ends the earlier subscription first, so that after a second Construct only the new service
    // dresses the character.
    _skinSubscription.Dispose();
    _playerSkin = std::move(playerSkin);
    if (_playerSkin != nullptr) {
        _skinSubscription =
            _playerSkin->CurrentSkin().Subscribe([this](const std::shared_ptr<PlayerSkin>& skin) { ApplySkin(skin); });
    }
    if (_jumpEffectContainer != nullptr) {
        _jumpEffectStartLocalPosition = _jumpEffectContainer->localPosition();
    }
}

void PlayerGraphics::ApplySkin(const std::shared_ptr<PlayerSkin>& skin) {
    if (skin == nullptr) {
        return;
    }
    if (_bodyMesh != nullptr) {
        _bodyMesh->SetSprite(skin->BodyMesh());
        _bodyMesh->SetColor(skin->BodyMaterial());
    }
    for (engine::SpriteRenderer* boot : _bootsMesh) {
        if (boot != nullptr) {
            boot->SetSprite(skin->BootsMesh());
            boot->SetColor(skin->BootsMaterial());
        }
    }
    SetTrail(_leftLegTrailContainer, skin->Trail());
    SetTrail(_rightLegTrailContainer, skin->Trail());
    SetTrail(_centralTrailContainer, skin->CentralTrail());
}

void PlayerGraphics::SetTrail(engine::Transform* holder, const std::shared_ptr<engine::SceneTemplate>& trail) {
    if (holder == nullptr) {
        return;
    }
    for (engine::Transform* child : holder->children()) {
        // The old trail goes even when the new one is null, so a skin without a trail leaves the
        // holder empty.
        engine::Destroy(child->gameObject());
    }
    if (trail == nullptr) {
        return;
    }
    engine::Transform& copy = engine::Instantiate(*trail, holder).transform();
    copy.SetLocalScale(glm::vec3(1.0f));
    copy.SetLocalPosition(glm::vec3(0.0f));
    copy.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// --- Animation operations -------------------------------------------------------------------------------------

void PlayerGraphics::PlayIdleAnimation() {
    CommonStart();
    // Coming out of a jump or fall, the landing fades in within 0.1 s; otherwise idle blends in
    // over 0.25 s. The flag is cleared after the choice, so one landing is shown once.
    if (_fromAir) {
        PlayLandRigAnimation();
        CrossFade(kLandIdle, 0.1f);
    } else {
        CrossFade(kIdle, 0.25f);
    }
    _fromAir = false;
    // Degrees away from the side view; UpdateFacingTurn eases towards it and gives it the sign of
    // the facing.
    _targetYRotation = 45;
    _targetForwardOffset = 0;
}

void PlayerGraphics::PlayFallAnimation() {
    CommonStart();
    CrossFade(kInAirDown, 0.25f);
    _targetYRotation = 0;
    _fromAir = true;
    _targetForwardOffset = 0;
}

void PlayerGraphics::PlayRunAnimation() {
    // CommonStart would stop the run sound, so its other two steps are written out here instead.
    Play(_runSound);
    _climbSoundNeeded = false;
    ResetDeath();
    if (_fromAir) {
        PlayLandRigAnimation();
        CrossFade(kLand, 0.1f);
    } else {
        CrossFade(kRun, 0.1f);
    }
    _targetYRotation = 0;
    _fromAir = false;
    _targetForwardOffset = 0;
}

void PlayerGraphics::PlayDeadAnimation() {
    CommonStart();
    if (_deathTransform != nullptr) {
        // CommonStart has just put the part back at its local origin, so a repeated death starts
        // from there and not from halfway down.
        glm::vec3 from = _deathTransform->position();
        auto sequence = engine::Tweens::Sequence();
        sequence->Append(engine::Tweens::Move(*_deathTransform, from + glm::vec3(0, 0, -2), 0.5f));
        // Both moves are measured from the starting point, so this one keeps the z of -2 reached
        // by the first while dropping 20 units.
        sequence->Append(engine::Tweens::Move(*_deathTransform, from + glm::vec3(0, -20, -2), 1.5f));
        sequence->SetLink(_deathTransform->gameObject());
        _deathAnimation = sequence;
    }
    CrossFade(kDead, 0.25f);
    _targetYRotation = 90;
    _fromAir = false;
    _targetForwardOffset = 0;
    Play(_lose);
}

void PlayerGraphics::PlayClimbAnimation(bool forceClimb) {
    StopRunSound();
    _climbSoundNeeded = true;
    // Ends the weight animation of a jump or landing early, so that it doesn't run on into the
    // climb.
    FinishRigWeightAnimation();
    ResetDeath();
    // The speed is along the facing, so standing still and moving backwards both give the hanging
    // pose. The choice is made once, here: a speed set later changes the pose only when this
    // method is called again.
    if (!forceClimb && _forwardSpeed < 0.001f) {
        CrossFade(_mirrored ? kGrabRight : kGrabLeft, 0.1f);
    } else {
        CrossFade(kClimb, 0.1f);
    }
    _targetYRotation = 0;
    _fromAir = false;
    _targetForwardOffset = _climbForwardOffset;
}

void PlayerGraphics::PlaySlideAnimation() {
    CommonStart();
    CrossFade(_mirrored ? kSlideRight : kSlideLeft, 0.6f);
    _fromAir = false;
    _targetYRotation = 15;
    _targetForwardOffset = 0.25f;
}

void PlayerGraphics::PlayJumpAnimation() {
    StopRunSound();
    Play(_jumpSound);
    ResetDeath();
    CrossFade(kJump, 0.1f);
    _targetYRotation = 0;
    // Makes the next idle or run show a landing. PlayPushAnimation clears the flag instead, so
    // after a push the landing shows only if PlayFallAnimation came in between.
    _fromAir = true;
    _targetForwardOffset = 0;
    PlayJumpRigAnimation();
}

void PlayerGraphics::PlayPushAnimation() {
    StopRunSound();
    Play(_jumpSound);
    ResetDeath();
    CrossFade(kPush, 0.25f);
    _targetYRotation = 0;
    _fromAir = false;
    _targetForwardOffset = 0;
}

void PlayerGraphics::TurnRight() {
    // UpdateMirror turns the art over the following frames. A forward speed stored before the turn
    // keeps its old sign until SetForwardSpeed is called again.
    _mirrored = true;
    if (_animator != nullptr) {
        _animator->SetBool("MovingLeft", false);
    }
}

void PlayerGraphics::TurnLeft() {
    _mirrored = false;
    if (_animator != nullptr) {
        _animator->SetBool("MovingLeft", true);
    }
}

void PlayerGraphics::SetZeroRotation() {
    _rotationMode = RotationMode::Zero;
}

void PlayerGraphics::SetWallClimbingRotation(glm::vec2 normal) {
    // Stored as given and turned into an angle every frame, so a later change of facing is picked
    // up without a new call.
    _groundNormal = normal;
    _rotationMode = RotationMode::WallClimbing;
}

void PlayerGraphics::PlayJumpEffect() {
    if (_jumpEffectContainer != nullptr) {
        // PlayPushEffect turns this same container and leaves it turned, so a jump puff first puts
        // it back upright in the world, at its starting x and y.
        _jumpEffectContainer->SetLocalPosition(
            glm::vec3(_jumpEffectStartLocalPosition.x, _jumpEffectStartLocalPosition.y, 0.0f));
        _jumpEffectContainer->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    AimParticles(_jumpEffect, _jumpEffectDirection);
    if (_jumpEffect != nullptr) {
        _jumpEffect->Play();
    }
}

void PlayerGraphics::PlayPushEffect(glm::vec2 direction) {
    if (_jumpEffectContainer != nullptr) {
        // The turn in the picture's plane that takes +x to the direction; none for a zero direction.
        float degrees = glm::degrees(std::atan2(direction.y, direction.x));
        _jumpEffectContainer->SetRotation(TurnAbout(degrees, glm::vec3(0, 0, 1)));
    }
    // Done after the container is turned, because AimParticles reads where the effect points now,
    // and before Play, so that the puff starts with the new direction.
    AimParticles(_pushEffect, _pushEffectDirection);
    if (_pushEffect != nullptr) {
        _pushEffect->Play();
    }
}

void PlayerGraphics::PlayLandSound() {
    Play(_landSound);
}

void PlayerGraphics::PlayJumpSound() {
    Play(_jumpSound);
}

void PlayerGraphics::PlaySpring() {
    Play(_spring);
}

void PlayerGraphics::SetForwardSpeed(float speed) {
    // The art faces left, so unmirrored a world speed of -5 becomes 5 forward, while mirrored 5
    // stays 5. A negative result means moving against the facing.
    _forwardSpeed = _mirrored ? speed : -speed;
}

// --- Shared steps ---------------------------------------------------------------------------------------------

void PlayerGraphics::CommonStart() {
    StopRunSound();
    // Only withdraws the request; the climb sound itself stops in the next UpdateClimbSound.
    _climbSoundNeeded = false;
    ResetDeath();
}

void PlayerGraphics::StopRunSound() {
    Stop(_runSound);
}

void PlayerGraphics::ResetDeath() {
    KillTween(_deathAnimation, false);
    if (_deathTransform != nullptr) {
        // The drop is killed without being completed, so the part has to be moved back by hand.
        _deathTransform->SetLocalPosition(glm::vec3(0.0f));
    }
}

void PlayerGraphics::CrossFade(std::string_view state, float seconds) {
    if (_animator != nullptr) {
        _animator->CrossFadeInFixedTime(state, seconds);
    }
}

void PlayerGraphics::PlayJumpRigAnimation() {
    PlayRigAnimation(_upperBodyJump, _wholeBodyJump, _jumpRigDuration);
}

void PlayerGraphics::PlayLandRigAnimation() {
    PlayRigAnimation(_upperBodyLand, _wholeBodyLand, _landRigDuration);
    if (_landEffect != nullptr) {
        _landEffect->Play();
    }
}

void PlayerGraphics::PlayRigAnimation(glm::vec3 upperBodyOffset, glm::vec3 wholeBodyOffset, float duration) {
    // Completing the old sequences brings both parts to their last step, zero, so a new one starts
    // from rest even when it interrupts another.
    KillTween(_upperBodyAnimation, true);
    KillTween(_wholeBodyAnimation, true);
    if (_upperBody != nullptr) {
        _upperBodyAnimation = MakeOffsetSequence(*_upperBody, upperBodyOffset, duration);
    }
    if (_wholeBody != nullptr) {
        _wholeBodyAnimation = MakeOffsetSequence(*_wholeBody, wholeBodyOffset, duration);
    }
    PlayRigWeightAnimation();
}

engine::TweenPtr PlayerGraphics::MakeOffsetSequence(engine::Transform& target, glm::vec3 offset, float duration) {
    auto sequence = engine::Tweens::Sequence();
    // Out to the offset and back to zero, each taking `duration`, so the whole move lasts twice
    // that time.
    sequence->Append(engine::Tweens::LocalMove(target, offset, duration));
    sequence->Append(engine::Tweens::LocalMove(target, glm::vec3(0.0f), duration));
    sequence->SetLink(target.gameObject());
    return sequence;
}

void PlayerGraphics::PlayRigWeightAnimation() {
    FinishRigWeightAnimation();
    if (_upperBodyConstraint != nullptr) {
        _upperBodyRigAnimation = MakeWeightSequence(*_upperBodyConstraint);
    }
    if (_wholeBodyConstraint != nullptr) {
        _wholeBodyRigAnimation = MakeWeightSequence(*_wholeBodyConstraint);
    }
}

void PlayerGraphics::FinishRigWeightAnimation() {
    KillTween(_upperBodyRigAnimation, true);
    KillTween(_wholeBodyRigAnimation, true);
}

engine::TweenPtr PlayerGraphics::MakeWeightSequence(RigPositionConstraint& constraint) {
    // Both lambdas hold the constraint by reference, so the tweens must not outlive it; hence each
    // is linked to the constraint as well as to its object.
    auto weight = [&constraint] { return constraint.weight(); };
    auto setWeight = [&constraint](const float& value) { constraint.SetWeight(value); };
    auto sequence = engine::Tweens::Sequence();
    auto up = engine::Tweens::To(weight, setWeight, 1.0f, _rigEnableTime);
    up->SetLink(constraint.gameObject(), &constraint);
    auto down = engine::Tweens::To(weight, setWeight, 0.0f, _rigDisableTime);
    down->SetLink(constraint.gameObject(), &constraint);
    // The weight rises to 1, stays there for _rigDuration and falls to 0, so completing the
    // sequence early leaves the constraint at weight 0.
    sequence->Append(up);
    sequence->AppendInterval(_rigDuration);
    sequence->Append(down);
    sequence->SetLink(constraint.gameObject(), &constraint);
    return sequence;
}

void PlayerGraphics::AimParticles(engine::ParticleSystem* effect, float designedDirection) {
    if (effect == nullptr) {
        return;
    }
    // The effect's own +x as it points in the world. Unturned it adds 0 degrees to the designed
    // direction, turned a quarter counter-clockwise it adds 90, and flipped to point left it adds
    // 180.
    glm::vec3 along = effect->transform().TransformDirection(glm::vec3(1, 0, 0));
    effect->settings().direction = designedDirection + glm::degrees(std::atan2(along.y, along.x));
}

// --- Every frame ----------------------------------------------------------------------------------------------

void PlayerGraphics::Update() {
    float frameTime = engine::Time::deltaTime();
    UpdateClimbSound();
    UpdateMovementParameters(frameTime);
    UpdateBodyRotation(frameTime);
    UpdateFacingTurn(frameTime);
    UpdateMirror(frameTime);
    UpdateForwardOffset(frameTime);
}

void PlayerGraphics::UpdateClimbSound() {
    if (!_climbSoundNeeded) {
        _climbSoundActive = false;
        Stop(_climbSound);
    } else if (_forwardSpeed > 0.01f) {
        // The flag lets Play through once per stretch of movement instead of every frame. Stopping
        // clears it, so the sound starts again when the climb goes on.
        if (!_climbSoundActive) {
            _climbSoundActive = true;
            Play(_climbSound);
        }
    } else if (_climbSoundActive) {
        _climbSoundActive = false;
        Stop(_climbSound);
    }
}

void PlayerGraphics::UpdateMovementParameters(float frameTime) {
    glm::vec3 position = transform().position();
    if (_animator != nullptr && frameTime > 0) {
        float dy = position.y - _lastPosition.y;
        // Equal heights change nothing, so on flat ground MovingUp keeps its last value.
        if (dy < 0) {
            _animator->SetBool("MovingUp", false);
        } else if (dy > 0) {
            _animator->SetBool("MovingUp", true);
        }
        float distance = glm::length(glm::vec2(position) - glm::vec2(_lastPosition));
        _animator->SetFloat("Speed", distance / frameTime);
        // Moving 3 across and 4 down is a distance of 5 and gives -0.8. The threshold keeps a
        // character standing still from dividing by zero.
        _animator->SetFloat("yDirection", distance <= 1e-5f ? 0.0f : dy / distance);
        _animator->SetFloat("ForwardSpeed", _forwardSpeed);
    }
    _lastPosition = position;
}

void PlayerGraphics::UpdateBodyRotation(float frameTime) {
    _targetRotation = 0;
    if (_rotationMode == RotationMode::WallClimbing) {
        // When mirrored, the normal is turned by half a circle first, because the flip about y
        // reverses the way the body faces.
        _targetRotation = MathHelp::RotationTo2D(MathHelp::RotateClockWise(_groundNormal, _mirrored ? 180.0f : 0.0f));
    }
    _currentRotation = MoveTowardsAngle(_currentRotation, _targetRotation, kBodyRotationSpeed * frameTime);
    if (_playerRotation != nullptr) {
        _playerRotation->SetLocalRotation(TurnAbout(_currentRotation, glm::vec3(0, 0, 1)));
    }
}

// A turn towards the viewer can't be drawn on flat parts; what shows of it is the face coming round: a face
// point ahead of the body's centre is seen at its rest offset times the cosine of the turn.
void PlayerGraphics::UpdateFacingTurn(float frameTime) {
    // Turning round in the idle pose takes the angle from -45 through 0 to 45. The cosine is the
    // same at both ends, so the face moves only during the turn.
    float target = _mirrored ? _targetYRotation : -_targetYRotation;
    _currentYRotation = MathHelp::MoveTowards(_currentYRotation, target, _yRotationSpeed * frameTime);
    if (_yRotation != nullptr) {
        float seen = std::cos(glm::radians(_currentYRotation));
        // At 45 degrees a rest offset of 1 is drawn at about 0.71, and at 90, the death pose, at
        // 0.
        _yRotation->SetLocalPosition(glm::vec3(_faceRestPosition.x * seen, _faceRestPosition.y, _faceRestPosition.z));
    }
}

// The renderer draws a turn about y as a squash by its cosine, so the half turn is a visible flip.
void PlayerGraphics::UpdateMirror(float frameTime) {
    float target = _mirrored ? -180.0f : 0.0f;
    // Plain MoveTowards rather than MoveTowardsAngle: -180 and 0 are treated as numbers on a line,
    // so the flip passes through -90 in both directions.
    _currentMirrorRotation = MathHelp::MoveTowards(_currentMirrorRotation, target, _mirrorRotationSpeed * frameTime);
    if (_mirrorRotation != nullptr) {
        _mirrorRotation->SetLocalRotation(TurnAbout(_currentMirrorRotation, glm::vec3(0, 1, 0)));
    }
}

void PlayerGraphics::UpdateForwardOffset(float frameTime) {
    // Climbing and sliding set an offset and the other animations set 0, so this eases the body
    // out and back again.
    _currentForwardOffset =
        MathHelp::MoveTowards(_currentForwardOffset, _targetForwardOffset, _forwardOffsetSpeed * frameTime);
    if (_offsetTransform != nullptr) {
        _offsetTransform->SetLocalPosition(glm::vec3(_currentForwardOffset, 0.0f, 0.0f));
    }
}

}  // namespace clamber
