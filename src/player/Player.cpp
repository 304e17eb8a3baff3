/*
 * Turns touches, trigger contacts and timed effects into the character's movement, states and
 * look. Construct builds the working parts and must run first; FixedUpdate then counts the effects
 * down, applies them, moves the character and ticks the current state. Trigger enter and exit
 * events change what those steps read: effect times, the movement parameter set, the current state
 * and the queues of overlapped zones, whose front entry is the one in force. Damage ends a run and
 * OnRestart prepares the next.
 */
#include "player/Player.h"

#include <algorithm>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/IObjectResolver.h"
#include "engine/physics/Collider2D.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/SplineCameraZone.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/MovingPlatformContact.h"
#include "level/objects/PickupEffect.h"
#include "level/objects/PlayerStateTrigger.h"
#include "level/objects/Portal.h"
#include "level/objects/TutorialCollider.h"
#include "level/objects/TutorialZone.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPortalService.h"
#include "player/CharacterEffectGraphics.h"
#include "player/CharacterEffects.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/Magnet.h"
#include "player/PlayerActiveParameters.h"
#include "player/PlayerControls.h"
#include "player/PlayerMovement.h"
#include "player/PlayerNoControlZone.h"
#include "player/PlayerParameters.h"
#include "player/TouchPanel.h"
#include "player/movement/CustomStickyMovementParameters.h"
#include "player/movement/MovementParametersTrigger.h"
#include "player/movement/StickyMovementController.h"
#include "player/movement/SurfaceSlideTimeSetup.h"
#include "player/states/PlayerStateDead.h"
#include "player/states/PlayerStateIdle.h"
#include "player/states/PlayerStateIdleBeforeWalk.h"
#include "player/states/PlayerStateIdleClimbing.h"
#include "player/states/PlayerStateJumping.h"
#include "player/states/PlayerStateOnMovingPlatform.h"
#include "player/states/PlayerStateWaitingForStart.h"
#include "player/states/PlayerStateWalking.h"
#include "player/states/PlayerStateWin.h"
#include "player/states/PlayerStates.h"

namespace clamber {

namespace {
constexpr float kShieldBreakSeconds = 2.0f;
constexpr float kMinDirectionLength = 1e-5f;

// Takes out one entry only: when two overlapping triggers share a parameter set, leaving one keeps
// the other's entry. An item that isn't queued changes nothing.
template <class T>
void RemoveFirst(std::vector<T>& queue, const T& item) {
    if (auto it = std::find(queue.begin(), queue.end(), item); it != queue.end()) {
        queue.erase(it);
    }
}
}  // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::Bind(engine::FieldBinder& binder) {
    binder.Field("_stickyMovementController", _stickyMovementController);
    binder.Field("_collider", _collider);
    binder.Field("_graphicsContainer", _graphicsContainer);
    binder.Field("_playerParameters", _playerParameters);
    binder.Field("_magnet", _magnet);
    binder.Field("_coin2xEffect", _coin2xEffect);
    binder.Field("_shieldEffect", _shieldEffect);
}

engine::Transform& Player::PlayerTransform() {
    return transform();
}

void Player::Construct(std::shared_ptr<TouchPanel> touchPanel, std::shared_ptr<ICheckPointService> checkPointService,
                       std::shared_ptr<LevelCamera> levelCamera,
                       std::shared_ptr<IIngameTutorialService> ingameTutorialService,
                       std::shared_ptr<ILevelCoinsService> levelCoinsService,
                       std::shared_ptr<IPortalService> portalService, engine::IObjectResolver& resolver) {
    // These four are required. The magnet and the two effect markers may stay unbound, since
    // FixedUpdate checks them for null.
    if (_stickyMovementController == nullptr || _collider == nullptr || _graphicsContainer == nullptr ||
        _playerParameters == nullptr) {
        throw engine::GameError("Player " + gameObject().name() +
                                " misses its movement controller, trigger collider, graphics or parameters");
    }
    // The graphics objects get their own dependencies before the player looks up IPlayerGraphics
    // among them and starts using it.
    engine::InjectGameObject(resolver, *_graphicsContainer);

    _touchPanel = std::move(touchPanel);
    _checkPointService = std::move(checkPointService);
    _levelCamera = std::move(levelCamera);
    _ingameTutorialService = std::move(ingameTutorialService);
    _levelCoinsService = std::move(levelCoinsService);
    _portalService = std::move(portalService);

    _stickyMovementParameters = std::make_shared<CustomStickyMovementParameters>();
    // The controller outlives the player's use of its default set (they share an object): alias it, own nothing.
    _stickyMovementParameters->SetBaseFrom(
        CustomStickyMovementParameters::Source(std::shared_ptr<void>(), &_stickyMovementController->DefaultParams()));
    // The controller, PlayerActiveParameters and this class share the one set, so the multipliers
    // and zone modifiers written here reach the movement without further calls.
    _stickyMovementController->SetOverrideMovementParams(_stickyMovementParameters);

    _effects = std::make_unique<clamber::CharacterEffects>();
    _movement = std::make_unique<PlayerMovement>(*_stickyMovementController);
    _graphics = _graphicsContainer->GetComponentInChildren<IPlayerGraphics>(true);
    if (_graphics == nullptr) {
        throw engine::GameError("Player " + gameObject().name() + " has no IPlayerGraphics on " +
                                _graphicsContainer->name());
    }
    _parameters = std::make_unique<PlayerActiveParameters>(_stickyMovementParameters, _playerParameters);
    _stateMachine = std::make_unique<TypedStateMachine<IPlayerState>>(true);
    _controls = std::make_unique<PlayerControls>();
    _parameters->ResetJumps();

    // Dereferences the movement, graphics, parameters and controls, so all of them must have been
    // created by now.
    RegisterPlayerStates(*_stateMachine, *_movement, *_graphics, *_parameters, *_controls);

    // A touch only marks the controls; the current state acts on it when FixedUpdate ticks it. The
    // callbacks capture `this`, so they're collected for OnDestroy to dispose.
    _subscriptions.Add(_touchPanel->OnTouchDown().Subscribe([this](const engine::Unit&) { _controls->TouchDown(); }));
    _subscriptions.Add(_touchPanel->OnTouchUp().Subscribe([this](const engine::Unit&) { _controls->TouchUp(); }));
    _subscriptions.Add(_collider->OnTriggerEnter().Subscribe([this](engine::Collider2D* other) {
        if (other != nullptr) {
            OnTriggerEnter(*other);
        }
    }));
    _subscriptions.Add(_collider->OnTriggerExit().Subscribe([this](engine::Collider2D* other) {
        if (other != nullptr) {
            OnTriggerExit(*other);
        }
    }));
    // The controller runs on the player's override set, so ground parameters it publishes are
    // handed on to that set.
    _subscriptions.Add(_stickyMovementController->GroundMovementParams().Subscribe(
        [this](const StickyMovementController::Params& params) {
            _stickyMovementParameters->SetBaseGroundFrom(params);
        }));

    _stateMachine->GoToState<PlayerStateWaitingForStart>();
    // Set last, so FixedUpdate does nothing until every part it dereferences exists.
    _initialized = true;
}

void Player::OnDestroy() {
    _subscriptions.Dispose();
}

// Keeps x and y only; OnRestart sets z to 0. The point serves as the spawn while no checkpoint is
// active.
void Player::SaveInitialState() {
    glm::vec3 position = transform().position();
    _startPosition = glm::vec2(position.x, position.y);
}

void Player::OnRestart() {
    _dead = false;
    _movement->ResetAllMovement();
    // Movement and graphics hold the direction separately, so both are set; otherwise the
    // character could run one way and face the other.
    _movement->SetLeftDirection();
    _graphics->TurnLeft();
    _stateMachine->GoToState<PlayerStateWaitingForStart>();
    // Zeroes negative times too, which Tick would never count down.
    _effects->ResetAllEffects();
    glm::vec2 spawn = _checkPointService->CheckPointActive().Value()
                          ? _checkPointService->CheckPointSpawnPosition().Value()
                          : _startPosition;
    transform().SetPosition(glm::vec3(spawn, 0.0f));
}

// Changes the state only; the `_dead` flag and the death event belong to Damage.
void Player::OnGameOver(bool isWin) {
    if (isWin) {
        _stateMachine->GoToState<PlayerStateWin>();
    } else {
        _stateMachine->GoToState<PlayerStateDead>();
    }
}

// Runs one physics step. The state ticks after the controller has moved, so it judges the ground
// and walls as they are after the move.
void Player::FixedUpdate() {
    if (!_initialized) {
        return;
    }
    float dt = engine::Time::fixedDeltaTime();
    // The magnet and both markers are read before the countdown below, so they switch off one step
    // after their effect reaches 0.
    if (_magnet != nullptr) {
        _magnet->SetActivated(_effects->IsEffectActive(ECharacterEffectType::Magnet));
    }
    if (_coin2xEffect != nullptr) {
        _coin2xEffect->SetActivated(_effects->IsEffectActive(ECharacterEffectType::Coin2X));
    }
    if (_shieldEffect != nullptr) {
        _shieldEffect->SetActivated(_effects->IsEffectActive(ECharacterEffectType::Shield));
    }
    if (_movement->MovingRight()) {
        _levelCamera->SetRightOffset();
    } else {
        _levelCamera->SetLeftOffset();
    }
    // Counted down before ApplyEffects: with 0.01 s left and a 0.02 s step the time clamps to 0,
    // and this step's movement already goes without the effect.
    _effects->Tick(dt);
    ApplyEffects();
    _stickyMovementController->Tick();
    if (IPlayerState* state = _stateMachine->GetCurrentState()) {
        state->Tick(dt);
    }
    // Cleared after the state's tick, so a touch that came in since the last step is seen once and
    // not again in the next.
    _controls->ResetTouchedThisFrame();
    _graphics->SetForwardSpeed(_movement->OnGround() ? _movement->ForwardSpeed() : 0.0f);
    // The requested start waits for the end of the step: the current state still gets its tick,
    // and Walking gets its first on the next one.
    if (_markedStart) {
        _stateMachine->GoToState<PlayerStateWalking>();
        _markedStart = false;
    }
}

// Derives each factor and switch anew from the effects active now instead of changing the previous
// value. Repeated calls therefore don't pile up, and an expired effect falls back to 1, 0 or off
// by itself.
void Player::ApplyEffects() {
    auto active = [this](ECharacterEffectType effect) { return _effects->IsEffectActive(effect); };
    // Slow is tested first and would win if both ran. Adding or setting one zeroes the other, and
    // 0 counts as inactive, so SpeedUp at 5 s with Slow at 0 gives 2.
    _stickyMovementParameters->SpeedMultiplication = active(ECharacterEffectType::Slow)      ? 0.5f
                                                     : active(ECharacterEffectType::SpeedUp) ? 2.0f
                                                                                             : 1.0f;
    _parameters->SetBonusJumps(active(ECharacterEffectType::X3Jump) ? 1 : 0);
    if (active(ECharacterEffectType::Coin2X)) {
        _levelCoinsService->EnableDoubleCoins();
    } else {
        _levelCoinsService->DisableDoubleCoins();
    }
    _stickyMovementParameters->JumpSpeedMultiplication = active(ECharacterEffectType::HighJump)    ? 2.0f
                                                         : active(ECharacterEffectType::ShortJump) ? 0.5f
                                                                                                   : 1.0f;
}

// The amount plays no part: one hit kills unless a shield is active.
void Player::Damage(float) {
    // Further hits after a death are ignored until OnRestart clears the flag, so a run reports one
    // death.
    if (_dead) {
        return;
    }
    if (!_effects->IsEffectActive(ECharacterEffectType::Shield)) {
        _dead = true;
        _stateMachine->GoToState<PlayerStateDead>();
        // Comes after the flag and the state change, so an observer that restarts the player at
        // once isn't overwritten by the rest of this method.
        _onDead.OnNext();
        return;
    }
    // A long-lasting shield breaks into two seconds of protection; a shorter one takes the hit unchanged.
    float left = 0.0f;
    // A shield of 5000 s drops to 2 s, while 30 s or exactly 1000 s stays. A negative time, which
    // never runs out, stays too.
    if (_effects->ActiveEffects().TryGetValue(ECharacterEffectType::Shield, left) &&
        left > clamber::CharacterEffects::kLongLastingSeconds) {
        _effects->SetEffectTime(ECharacterEffectType::Shield, kShieldBreakSeconds);
    }
}

// The checks run in this order on the touching collider's object; several may apply to one object.
void Player::OnTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    // A collected pickup is skipped, or touching it again would add its duration twice: 5 s would
    // become 10.
    if (auto* pickup = object.GetComponent<PickupEffect>(); pickup != nullptr && !pickup->IsCollected()) {
        pickup->Collect();
        _effects->AddEffectTime(pickup->EffectType(), pickup->Duration());
    }
    if (auto* collectible = object.GetComponent<ICollectible>()) {
        collectible->Collect();
    }
    if (auto* tutorial = object.GetComponent<TutorialCollider>()) {
        _ingameTutorialService->TriggerTutorial(tutorial->TutorialId());
    }
    if (object.GetComponent<BouncingTrigger>() != nullptr) {
        Bounce(object);
    }
    // On an object that is also a camera zone, the movement parameters aren't applied.
    if (auto* modifier = object.GetComponent<MovementParametersTrigger>();
        modifier != nullptr && object.GetComponent<SplineCameraZone>() == nullptr) {
        _modifiersQueue.push_back(modifier->Params());
        // The zone entered first wins: entering B while still in A keeps A's parameters, and B's
        // take over once A is left.
        _stickyMovementParameters->SetBaseModifierFrom(_modifiersQueue.front());
    }
    if (auto* zone = object.GetComponent<TutorialZone>()) {
        _tutorialQueue.push_back(zone);
        // Only the front zone is active. The whole queue is set again on each entry, so a zone
        // that stays in front receives Activate repeatedly.
        for (size_t i = 0; i < _tutorialQueue.size(); ++i) {
            if (TutorialZone* queued = _tutorialQueue[i].get()) {
                i == 0 ? queued->Activate() : queued->Deactivate();
            }
        }
    }
    if (auto* contact = object.GetComponent<MovingPlatformContact>()) {
        // The target is handed over before the switch, so the state already has it when it becomes
        // current.
        _stateMachine->GetState<PlayerStateOnMovingPlatform>().SetTarget(contact);
        _stateMachine->GoToState<PlayerStateOnMovingPlatform>();
    }
    if (auto* cameraZone = object.GetComponent<SplineCameraZone>()) {
        _cameraZonesQueue.push_back(cameraZone);
        // An empty reference at the front leaves the camera in its present mode.
        if (SplineCameraZone* first = _cameraZonesQueue.front().get()) {
            _levelCamera->SetSplineFollowMode(first->GetPoints());
        }
    }
    if (object.GetComponent<DamageTrigger>() != nullptr) {
        Damage(1.0f);
    }
    if (auto* portal = object.GetComponent<Portal>()) {
        _portalService->EnterPortal(portal->TargetLevelSegment(), portal->TargetPortalId());
    }
    if (auto* slideSetup = object.GetComponent<SurfaceSlideTimeSetup>()) {
        _movement->SetSlideSetup(slideSetup);
    }
    // False means a state trigger was refused in the air; a no-control zone on the same object is
    // then skipped as well.
    if (!ApplyStateTrigger(object)) {
        return;
    }
    if (auto* noControl = object.GetComponent<PlayerNoControlZone>()) {
        _controls->TurnOffControls(noControl->NoControlTime(), noControl->UseTimer());
    }
}

// Sets the jumping state up before entering it, so the jump starts with the pad's values. The
// caller has already found a BouncingTrigger on the pad, hence no null check.
void Player::Bounce(engine::GameObject& pad) {
    auto* bouncer = pad.GetComponent<BouncingTrigger>();
    auto& jumping = _stateMachine->GetState<PlayerStateJumping>();
    jumping.UseFreeJump();
    if (bouncer->UsePlayerDirection()) {
        jumping.SetCustomSpeed(bouncer->CustomJumpSpeed());
    } else {
        // The pad's direction in world space, normalised as a 4-vector with w = 0 (so only x and y count).
        glm::vec2 custom = bouncer->CustomDirection();
        // A w of 0 leaves the pad's position out, so only its rotation and scale count. On an
        // unrotated, unscaled pad (0, 2) has length 2 and becomes (0, 1).
        glm::vec4 world = pad.transform().localToWorldMatrix() * glm::vec4(custom.x, custom.y, 0.0f, 0.0f);
        float length = glm::length(world);
        // A length near 0 gives a zero direction, since dividing by it would yield NaN or a
        // meaningless direction.
        glm::vec2 direction = length <= kMinDirectionLength ? glm::vec2(0.0f) : glm::vec2(world) / length;
        jumping.SetTargetDirectionMode(direction, bouncer->CustomJumpSpeed());
    }
    _stateMachine->GoToState<PlayerStateJumping>();
    _graphics->PlaySpring();
}

// Tells the caller whether to go on with the remaining checks, not whether a state changed: an
// object without a trigger and one already used both give true.
bool Player::ApplyStateTrigger(engine::GameObject& object) {
    auto* trigger = object.GetComponent<PlayerStateTrigger>();
    if (trigger == nullptr) {
        return true;
    }
    // Tested before SetUsed, so a trigger passed in mid-air isn't spent and can still fire on a
    // later contact.
    if (trigger->IgnoreWhileJumping() && !_movement->OnGround()) {
        return false;
    }
    if (trigger->IsUsed()) {
        return true;
    }
    trigger->SetUsed();
    switch (trigger->TargetState()) {
        case PlayerStateTrigger::State::Idle:
            _stateMachine->GoToState<PlayerStateIdle>();
            break;
        case PlayerStateTrigger::State::IdleBeforeWalk:
            _stateMachine->GoToState<PlayerStateIdleBeforeWalk>();
            break;
        case PlayerStateTrigger::State::IdleClimbing:
            _stateMachine->GoToState<PlayerStateIdleClimbing>();
            break;
        case PlayerStateTrigger::State::AirLock:
            // No GoToState here: AirLock is called on the jumping state whichever state is
            // current.
            _stateMachine->GetState<PlayerStateJumping>().AirLock();
            break;
    }
    return true;
}

// Takes back what zones set on entry. Pickups, damage, portals and bounces are one-off and have no
// counterpart here.
void Player::OnTriggerExit(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (object.GetComponent<SurfaceSlideTimeSetup>() != nullptr) {
        _movement->SetSlideSetup(nullptr);
    }
    if (auto* modifier = object.GetComponent<MovementParametersTrigger>()) {
        // The explicit type is needed because RemoveFirst deduces T from both arguments, and the
        // two must agree.
        RemoveFirst(_modifiersQueue, std::shared_ptr<const IStickyMovementParams>(modifier->Params()));
        // Passes null once no zone is left; otherwise the oldest remaining zone's parameters
        // apply.
        _stickyMovementParameters->SetBaseModifierFrom(_modifiersQueue.empty() ? nullptr : _modifiersQueue.front());
    }
    if (auto* cameraZone = object.GetComponent<SplineCameraZone>()) {
        RemoveFirst(_cameraZonesQueue, engine::Ref<SplineCameraZone>(cameraZone));
        // Normal mode returns only after the last zone. Leaving B while A is still in front just
        // sets A's points again.
        if (_cameraZonesQueue.empty()) {
            _levelCamera->SetNormalOffsetMode();
        } else if (SplineCameraZone* first = _cameraZonesQueue.front().get()) {
            _levelCamera->SetSplineFollowMode(first->GetPoints());
        }
    }
    if (auto* zone = object.GetComponent<TutorialZone>()) {
        // Switched off directly, because the loop below no longer reaches a zone that has left the
        // queue.
        zone->Deactivate();
        RemoveFirst(_tutorialQueue, engine::Ref<TutorialZone>(zone));
        for (size_t i = 0; i < _tutorialQueue.size(); ++i) {
            if (TutorialZone* queued = _tutorialQueue[i].get()) {
                i == 0 ? queued->Activate() : queued->Deactivate();
            }
        }
    }
    if (object.GetComponent<PlayerNoControlZone>() != nullptr) {
        // Leaving the zone gives the controls back whether or not it was set to use a timer.
        _controls->TurnOnControls();
    }
}

}  // namespace clamber
