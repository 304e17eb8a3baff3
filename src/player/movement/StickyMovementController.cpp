#include "player/movement/StickyMovementController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/BouncingSurface.h"
#include "player/movement/StickySurface.h"
#include "player/movement/SurfaceMovementParamsContainer.h"

namespace clamber {
namespace {

constexpr glm::vec2 kUp{0.0f, 1.0f};
constexpr glm::vec2 kDown{0.0f, -1.0f};
constexpr float kGrabRayLength = 10.0f;
constexpr float kFallRayLength = 1000.0f;
constexpr float kContactRayLength = 10.0f;
constexpr float kFrontWallRayLength = 100.0f;
// A grab ray meeting the surface more obliquely than this (degrees) doesn't hold.
constexpr float kMaxGrabObliquity = 70.0f;
// A falling body lands when the surface is closer than this many steps of its travel.
constexpr float kLandingReach = 1.1f;
// Normals closer than this (degrees) are the same face's.
constexpr float kSameFaceAngle = 1.0f;

float Dt() {
    return engine::Time::fixedDeltaTime();
}

// Along the surface, the way "forward" runs: the normal turned clockwise by 90 degrees.
glm::vec2 Forward(glm::vec2 normal) {
    return MathHelp::RotateClockWise(normal, 90.0f);
}
glm::vec2 Backward(glm::vec2 normal) {
    return MathHelp::RotateClockWise(normal, -90.0f);
}

// Used when no default set was given, so a misconfigured body stands still instead of crashing.
const StickyMovementParams& EmptyParams() {
    static const StickyMovementParams empty;
    return empty;
}

void LogState(MoveState state) {
    // Formatted on the stack: ticks that change state allocate nothing either.
    char line[48];
    auto written = fmt::format_to_n(line, sizeof(line), "MOVE STATE {}", engine::EnumToString(state));
    engine::Log::Write(engine::LogLevel::Info, std::string_view(line, written.size));
}

}  // namespace

// ---- reading ----

const IStickyMovementParams& StickyMovementController::DefaultParams() const {
    return _defaultParams ? static_cast<const IStickyMovementParams&>(*_defaultParams) : EmptyParams();
}

const IStickyMovementParams& StickyMovementController::CurrentParams() const {
    if (_overrideMovementParams) {
        return *_overrideMovementParams;
    }
    if (const Params& ground = _groundMovementParams.Value()) {
        return *ground;
    }
    return DefaultParams();
}

float StickyMovementController::TargetSpeed() const {
    const IStickyMovementParams& params = CurrentParams();
    return (_groundNormal.y > 0.3f ? params.ForwardSpeed() : params.ForwardClimbSpeed()) * _forwardSpeedMultiplier;
}

float StickyMovementController::FinalWalkSpeed() const {
    return _currentForwardSpeed + CurrentParams().ConstantSlideSpeed();
}

glm::vec2 StickyMovementController::BodyPosition() const {
    return _rigidBody != nullptr ? _rigidBody->position() : glm::vec2(transform().position());
}

// Requests made between two steps (a tick run by hand, a carrier moved in Update) belong to the next one.
int64_t StickyMovementController::RequestStep() {
    int64_t step = engine::Time::fixedStepCount();
    return engine::Time::inFixedStep() ? step : step + 1;
}

void StickyMovementController::ForgetAppliedRequests() {
    int64_t step = RequestStep();
    if (_requestStep != step) {
        _requestStep = step;
        _hasOwnMove = false;
        _carried = glm::vec2(0.0f);
    }
}

glm::vec2 StickyMovementController::CarriedThisStep() const {
    return _requestStep == RequestStep() ? _carried : glm::vec2(0.0f);
}

void StickyMovementController::SendMoveRequest() {
    if (_rigidBody != nullptr) {
        _rigidBody->MovePosition((_hasOwnMove ? _ownMove : BodyPosition()) + _carried);
    }
}

void StickyMovementController::RequestMove(glm::vec2 position) {
    ForgetAppliedRequests();
    _ownMove = position;
    _hasOwnMove = true;
    SendMoveRequest();
}

glm::vec2 StickyMovementController::Position() const {
    return BodyPosition() + CarriedThisStep();
}

void StickyMovementController::SetPosition(glm::vec2 value) {
    ForgetAppliedRequests();
    glm::vec2 delta = value - (BodyPosition() + _carried);
    _carried += delta;
    // The landing point is on the carrier.
    _targetContactPosition += delta;
    SendMoveRequest();
}

// ---- operations ----

void StickyMovementController::StopMovingInstantly() {
    _currentForwardSpeed = 0.0f;
    _forwardSpeedMultiplier = 0.0f;
}

void StickyMovementController::ResetAllMovementInstantly() {
    _state.SetValue(MoveState::Falling);
    _wrapping = false;
    _currentForwardSpeed = 0.0f;
    _forwardSpeedMultiplier = 0.0f;
    _fallingSpeed = glm::vec2(0.0f);
}

void StickyMovementController::JumpInDirection(glm::vec3 direction, float jumpSpeed) {
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    glm::vec3 unit = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    _fallingSpeed = glm::vec2(unit.x, unit.y) * jumpSpeed;
    DetachFromGround();
}

void StickyMovementController::MoveToContactPosition(glm::vec3 targetPosition, float speed) {
    // Taken where the body stands before this step's carriers: it moves on with them.
    _targetContactPosition = glm::vec2(targetPosition.x, targetPosition.y) + CarriedThisStep();
    _movingToContactSpeed = speed;
    _state.SetValue(MoveState::MovingToContact);
}

void StickyMovementController::DetachFromGround() {
    if (StickySurface* surface = _stickySurface.get()) {
        surface->Detach(transform());
    }
    _stickySurface.reset();
    _groundMovementParams.SetValue(nullptr);
    _currentCollider.SetValue(nullptr);
    _state.SetValue(MoveState::Falling);
    _wrapping = false;
}

float StickyMovementController::GetDistanceToFrontWall(bool forward, glm::vec2& normal) const {
    glm::vec2 direction = MathHelp::RotateClockWise(_groundNormal, forward ? 90.0f : -90.0f);
    engine::RaycastHit2D hit = engine::Physics2D::RayCast(BodyPosition(), direction, kFrontWallRayLength, Mask());
    if (hit) {
        normal = hit.normal;
        return hit.distance;
    }
    normal = kUp;
    return kFrontWallRayLength;
}

void StickyMovementController::RememberStickySurface(StickySurface& surface) {
    surface.Attach(transform());
    _stickySurface = &surface;
}

// ---- the tick ----

void StickyMovementController::Tick() {
    if (!enabled() || _rigidBody == nullptr) {
        return;
    }
    // A held collider that was destroyed reads null: let go of it so that subscribers hear of it.
    if (!_currentCollider.Value()) {
        _currentCollider.SetValue(nullptr);
    }
    switch (_state.Value()) {
        case MoveState::MovingToContact:
            UpdateMovingToContact();
            break;
        case MoveState::Falling:
            UpdateFalling();
            break;
        case MoveState::OnGround:
            UpdateOnGround();
            break;
    }
    // The request of this tick shows only after the simulation: this is the previous tick's displacement.
    glm::vec2 position = BodyPosition();
    _moveDirection = position - _lastPos;
    _lastPos = position;
}

bool StickyMovementController::TryGrabInDirection(glm::vec2 origin, glm::vec2 direction, Grab& out,
                                                  float offsetMultiplier) {
    out = Grab{};
    engine::RaycastHit2D hit = engine::Physics2D::RayCast(origin, direction, kGrabRayLength, Mask());
    if (!hit || !(hit.distance < _contactDistance * offsetMultiplier)) {
        return false;
    }
    if (MathHelp::AngleBetween(-direction, hit.normal) > kMaxGrabObliquity) {
        return false;
    }
    if (_wrapping && MathHelp::AngleBetween(hit.normal, _wrappedFromNormal) < kSameFaceAngle) {
        return false;  // the face it is being carried round from
    }
    // A ceiling that can't be held can't be grabbed either.
    float fromDown = MathHelp::AngleBetween(kDown, hit.normal);
    if (fromDown < CurrentParams().DetachGrabAngle() && CurrentParams().DetachTime() == 0.0f) {
        return false;
    }
    engine::Collider2D* collider = _currentCollider.Value().get();
    if (hit.collider != collider) {
        // Taken over at once, even if the caller ends up not using this grab.
        engine::GameObject& surface = hit.collider->gameObject();
        auto* container = surface.GetComponent<SurfaceMovementParamsContainer>();
        _groundMovementParams.SetValue(container != nullptr ? Params(container->Params()) : Params());
        if (auto* sticky = surface.GetComponent<StickySurface>()) {
            RememberStickySurface(*sticky);
        }
        collider = hit.collider;
    }
    out.normal = hit.normal;
    out.collider = collider;
    out.point = hit.point;
    glm::vec2 target = hit.point + hit.normal * _groundOffset;
    out.position = MathHelp::MoveTowards(BodyPosition(), target, std::fabs(FinalWalkSpeed()) * Dt());
    return true;
}

bool StickyMovementController::TryGrabForward(Grab& out) {
    glm::vec2 direction = MathHelp::Normalized(Forward(_groundNormal) * FinalWalkSpeed());
    return TryGrabInDirection(BodyPosition(), direction, out, 2.0f);
}

bool StickyMovementController::TryGrabBottom(Grab& out) {
    glm::vec2 position = BodyPosition();
    glm::vec2 normal = _groundNormal;
    if (!TryGrabInDirection(position, -normal, out, 2.0f)) {
        return false;
    }
    if (out.normal == normal && !_wrapping) {
        // Along the surface rather than towards it: the grab only confirms there is ground below.
        out.position = position + Forward(normal) * FinalWalkSpeed() * Dt();
    } else {
        // The surface turns (a curve, a facet's corner, a turning surface), or the body has just been carried
        // round a sharp edge, not quite at its offset from the new face. Stepping along the old tangent
        // would leave the body off its offset, and the next ray would meet the curve past the body's foot and
        // overshoot the normal the other way, step after step. Instead stand the body off the point below
        // along that point's normal, and count the way it was shifted along the new tangent as part of the
        // step (a facet's corner can shift it further than one step: then it moves no further).
        glm::vec2 onSurface = out.point + out.normal * _groundOffset;
        float walk = FinalWalkSpeed() * Dt();
        glm::vec2 ahead = Forward(out.normal) * (walk < 0.0f ? -1.0f : 1.0f);
        float shifted = glm::dot(onSurface - position, ahead);
        out.position = onSurface + ahead * std::max(0.0f, std::fabs(walk) - shifted);
    }
    return true;
}

bool StickyMovementController::TryGrabBottomStep(Grab& out) {
    glm::vec2 position = BodyPosition();
    glm::vec2 normal = _groundNormal;
    glm::vec2 step = Forward(normal) * FinalWalkSpeed() * Dt();
    glm::vec2 oneStep = position + step;
    if (TryGrabInDirection(oneStep, -normal, out, 1.0f) || TryGrabInDirection(oneStep, -normal, out, 2.0f)) {
        return true;
    }
    glm::vec2 twoSteps = position + step * 2.0f;
    return TryGrabInDirection(twoSteps, -normal, out, 1.0f) || TryGrabInDirection(twoSteps, -normal, out, 2.0f);
}

bool StickyMovementController::TryGrabBottomSides(Grab& out) {
    glm::vec2 position = BodyPosition();
    glm::vec2 normal = _groundNormal;
    float reach = _contactDistance;
    glm::vec2 below = position - normal * reach * 2.0f;
    glm::vec2 toBelow = below - position;
    if (engine::Physics2D::RayCast(position, toBelow, MathHelp::Length(toBelow), Mask())) {
        out = Grab{};
        return false;  // there is ground right below: not an edge
    }
    glm::vec2 ahead = position + Forward(normal) * FinalWalkSpeed() * Dt();
    const glm::vec2 origins[6] = {below,
                                  position - normal * reach,
                                  position - normal * reach * 0.5f,
                                  ahead - normal * reach * 2.0f,
                                  ahead - normal * reach,
                                  ahead - normal * reach * 0.5f};
    for (const glm::vec2& origin : origins) {
        if (TryGrabInDirection(origin, Forward(normal), out, 2.0f) ||
            TryGrabInDirection(origin, Backward(normal), out, 2.0f)) {
            // Onto a ceiling only: the levels' runs over sharp floor and wall edges are laid out with the faces
            // taking turns there.
            if (MathHelp::AngleBetween(out.normal, normal) >= kSameFaceAngle &&
                MathHelp::AngleBetween(kDown, out.normal) < CurrentParams().DetachGrabAngle()) {
                _wrapping = true;
                _wrappedFromNormal = normal;
                _wrapTarget = out.point + out.normal * _groundOffset;
            }
            return true;
        }
    }
    return false;
}

bool StickyMovementController::ContinueWrap(Grab& out) {
    if (!_wrapping) {
        return false;
    }
    out = Grab{};
    out.normal = _groundNormal;
    out.collider = _currentCollider.Value().get();
    out.position = MathHelp::MoveTowards(BodyPosition(), _wrapTarget, std::fabs(FinalWalkSpeed()) * Dt());
    out.point = _wrapTarget - _groundNormal * _groundOffset;
    // At its offset from the new face the wrap is over, even if no probe has held that face (a mere sliver).
    _wrapping = out.position != _wrapTarget;
    return true;
}

void StickyMovementController::UpdateOnGround() {
    float dt = Dt();
    // 1. Time on a ceiling runs out.
    if (MathHelp::AngleBetween(kDown, _groundNormal) < CurrentParams().DetachGrabAngle()) {
        _detachTimer += dt;
        if (!(_detachTimer < CurrentParams().DetachTime())) {
            DetachFromGround();
            _fallingSpeed = _moveDirection / dt;
            _detachTimer = 0.0f;
            // The probes below still run this tick; the state stays Falling whatever they find.
        }
    } else {
        _detachTimer = 0.0f;
    }

    // 2. Running speed towards the target.
    _currentForwardSpeed =
        MathHelp::MoveTowards(_currentForwardSpeed, TargetSpeed(), CurrentParams().WalkAcceleration() * dt);

    // 3. Standing: keep to the surface below.
    Grab grab;
    if (FinalWalkSpeed() == 0.0f) {
        if (!TryGrabBottomStep(grab)) {
            DetachFromGround();
            return;
        }
        RequestMove(grab.position);
        _groundNormal = grab.normal;
        _currentCollider.SetValue(grab.collider);
        return;
    }

    // 4. Moving: the first probe that holds decides; one that holds the surface ends a wrap round an edge.
    bool held = TryGrabForward(grab) || TryGrabBottom(grab);
    if (held) {
        _wrapping = false;
    } else {
        held = TryGrabBottomStep(grab) || TryGrabBottomSides(grab) || ContinueWrap(grab);
    }

    // 5. Close ground under the old normal keeps its normal (so a wall ahead is climbed only once the floor is
    // out of reach).
    engine::RaycastHit2D below =
        engine::Physics2D::RayCast(BodyPosition(), -_groundNormal, _contactDistance * 1.5f, Mask());
    if (below) {
        grab.normal = below.normal;
    }

    // 6. Nothing holds: leave the edge with the running velocity.
    if (!held) {
        DetachFromGround();
        _fallingSpeed = Forward(_groundNormal) * FinalWalkSpeed();
        return;
    }

    // 7. Follow the surface, unless this is a ceiling that can't be held.
    if (MathHelp::AngleBetween(kDown, _groundNormal) < CurrentParams().DetachGrabAngle() &&
        CurrentParams().DetachTime() == 0.0f) {
        DetachFromGround();
        RequestMove(grab.position);
        _currentCollider.SetValue(nullptr);
        return;
    }
    RequestMove(grab.position);
    _groundNormal = grab.normal;
    _currentCollider.SetValue(grab.collider);
}

void StickyMovementController::UpdateFalling() {
    float dt = Dt();
    _fallingSpeed += Gravity() * dt;
    glm::vec2 position = BodyPosition();
    engine::RaycastHit2D hit =
        engine::Physics2D::RayCast(position, MathHelp::Normalized(_fallingSpeed), kFallRayLength, Mask());
    float speed = MathHelp::Length(_fallingSpeed);
    if (!hit || !(hit.distance < speed * dt * kLandingReach)) {
        RequestMove(position + _fallingSpeed * dt);
        return;
    }

    engine::GameObject& surface = hit.collider->gameObject();
    // A bounce only turns the velocity; the body moves from the next tick.
    if (auto* bouncing = surface.GetComponent<BouncingSurface>()) {
        glm::vec2 direction;
        if (!bouncing->UseCustomDirection()) {
            direction = MathHelp::Reflect(_fallingSpeed, hit.normal);
        } else if (bouncing->RelativeDirection()) {
            glm::vec3 custom(bouncing->CustomDirection(), 0.0f);
            direction = glm::vec2(bouncing->transform().rotation() * custom);
        } else {
            direction = bouncing->CustomDirection();
        }
        _fallingSpeed =
            MathHelp::Normalized(direction) * (bouncing->UseCustomSpeed() ? bouncing->CustomSpeed() : speed);
        return;
    }

    auto* container = surface.GetComponent<SurfaceMovementParamsContainer>();
    float limit = container != nullptr && container->Params() ? container->Params()->DetachGrabAngle()
                                                              : CurrentParams().DetachGrabAngle();
    // An unholdable ceiling: keep a third of the reflected sideways speed, start falling from rest.
    if (MathHelp::AngleBetween(kDown, hit.normal) < limit && CurrentParams().DetachTime() == 0.0f) {
        glm::vec2 reflected = MathHelp::Reflect(_fallingSpeed, hit.normal);
        _fallingSpeed = glm::vec2(reflected.x / 3.0f, 0.0f);
        return;
    }

    _groundNormal = hit.normal;
    _currentForwardSpeed = 0.0f;
    MoveToContactPosition(glm::vec3(hit.point + hit.normal * _groundOffset, 0.0f), speed);
    UpdateMovingToContact();
    _fallingSpeed = glm::vec2(0.0f);
    if (container != nullptr) {
        _groundMovementParams.SetValue(container->Params());
    }
    if (auto* sticky = surface.GetComponent<StickySurface>()) {
        RememberStickySurface(*sticky);
    }
    _currentCollider.SetValue(hit.collider);
}

void StickyMovementController::UpdateMovingToContact() {
    float dt = Dt();
    glm::vec2 position = BodyPosition();
    // Like every move of the tick, the approach is worked out before this step's carriers add theirs.
    glm::vec2 target = _targetContactPosition - CarriedThisStep();
    engine::RaycastHit2D hit = engine::Physics2D::RayCast(position, target - position, kContactRayLength, Mask());
    if (hit && hit.distance <= _contactDistance) {
        Snap();
        return;
    }
    RequestMove(MathHelp::MoveTowards(position, target, _movingToContactSpeed * dt));
    if (MathHelp::Length(BodyPosition() - target) < _movingToContactSpeed * dt) {
        Snap();
    }
}

void StickyMovementController::Snap() {
    RequestMove(_targetContactPosition - CarriedThisStep());
    _movingToContactSpeed = 0.0f;
    _wrapping = false;
    _state.SetValue(MoveState::OnGround);
}

// ---- life ----

void StickyMovementController::Bind(engine::FieldBinder& binder) {
    binder.Field("_layerMask", _layerMask);
    binder.Field("_contactDistance", _contactDistance);
    binder.Field("_groundOffset", _groundOffset);
    binder.Field("_defaultParams", _defaultParams);
    binder.Field("_manualRun", _manualRun);
}

void StickyMovementController::Awake() {
    _rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigidBody == nullptr) {
        engine::Log::Error("StickyMovementController on {} needs a Rigidbody2D on its object; it won't move",
                           gameObject().name());
    }
    _lastPos = BodyPosition();
    _stateLog = _state.Subscribe([](const MoveState& state) { LogState(state); });
}

void StickyMovementController::Start() {
    // Not in Awake: code that builds a body sets the parameters right after adding the component.
    if (!_defaultParams) {
        engine::Log::Warning("StickyMovementController on {} has no _defaultParams", gameObject().name());
    }
}

void StickyMovementController::FixedUpdate() {
    if (!_manualRun) {
        Tick();
    }
}

void StickyMovementController::OnDestroy() {
    _stateLog.Dispose();
    // The surfaces still carrying this body hold it by Ref: they drop it themselves.
    _stickySurface.reset();
}

}  // namespace clamber
