/*
 * Steps one enemy through a state machine in FixedUpdate: timed random legs, a timed attack, then
 * random legs again, or a flight home. EnterState prepares the body, collider and timer for a
 * state, and FinishState picks what follows when the time runs out or a hit cuts it short.
 * OnInitialize must come first, because state changes, physics steps and hits are ignored until it
 * has found the body. Coming home is only announced; switching the enemy off is left to its owner.
 */
#include "level/objects/FlyingEnemy.h"

#include <limits>

#include "common/IDamageable.h"
#include "common/MathHelp.h"
#include "common/RandomHelp.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace clamber {

FlyingEnemy::FlyingEnemy() = default;
FlyingEnemy::~FlyingEnemy() = default;

void FlyingEnemy::Bind(engine::FieldBinder& binder) {
    binder.Field("_randomMoveTime", _randomMoveTime);
    binder.Field("_attackTime", _attackTime);
    binder.Field("_baseSpeed", _baseSpeed);
    binder.Field("_attackSpeed", _attackSpeed);
    binder.Field("_randomMoves", _randomMoves);
    binder.Field("_randomMoveAngle", _randomMoveAngle);
}

void FlyingEnemy::SetSettings(const Settings& settings) {
    _randomMoveTime = settings.randomMoveTime;
    _attackTime = settings.attackTime;
    _baseSpeed = settings.baseSpeed;
    _attackSpeed = settings.attackSpeed;
    _randomMoves = settings.randomMoves;
    _randomMoveAngle = settings.randomMoveAngle;
}

void FlyingEnemy::OnInitialize() {
    // Home is wherever the object stands now, so it must be placed before this call.
    _startPoint = glm::vec2(transform().position());
    _rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigidBody == nullptr) {
        throw engine::GameError("FlyingEnemy " + gameObject().name() + " has no Rigidbody2D");
    }
    EnterState(State::RandomMoving);
}

void FlyingEnemy::Activate() {
    // The first leg is chosen here, so a target set after activation steers the later legs and the
    // attack, not this one.
    EnterState(State::RandomMoving);
    gameObject().SetActive(true);
    _onSpawned.OnNext(engine::Unit{});
}

void FlyingEnemy::Deactivate() {
    gameObject().SetActive(false);
}

void FlyingEnemy::SetTarget(engine::Transform* target) {
    _target = target != nullptr ? engine::Ref<engine::GameObject>(&target->gameObject()) : nullptr;
    // A new target leaves the state alone: it is read at the next choice of leg or the next attack
    // step, and an enemy already fleeing keeps flying home.
    if (target == nullptr) {
        EnterState(State::Fleeing);
    }
}

engine::Transform* FlyingEnemy::Target() const {
    engine::GameObject* target = _target.get();
    return target != nullptr ? &target->transform() : nullptr;
}

void FlyingEnemy::EnterState(State state) {
    if (_rigidBody == nullptr) {
        return;  // not initialised: its hive hasn't taken it yet
    }
    switch (state) {
        case State::RandomMoving:
            _state = state;
            _rigidBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
            SetColliderEnabled(true);
            _randomMovesLeft = _randomMoves.Randomized();
            ChooseRandomMoveDirection();
            _stateTimeRemaining = _randomMoveTime.Randomized();
            break;
        case State::Attacking:
            // Checked before the state is stored, so without a target the enemy begins a new round
            // of random legs and never shows as attacking.
            if (Target() == nullptr) {
                EnterState(State::RandomMoving);
                return;
            }
            _state = state;
            _rigidBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
            SetColliderEnabled(true);
            _stateTimeRemaining = _attackTime.Randomized();
            break;
        case State::Fleeing:
            _state = state;
            // With a kinematic body and its collider off, the enemy isn't stopped by obstacles on
            // its way home. The other two states undo both settings, since they may follow a
            // flight home.
            _rigidBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
            SetColliderEnabled(false);
            _rigidBody->SetVelocity(glm::vec2(0.0f));
            // The flight home ends by distance, so the timer is set too high to run out.
            _stateTimeRemaining = std::numeric_limits<float>::max();
            break;
    }
}

void FlyingEnemy::SetColliderEnabled(bool value) {
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(value);
    }
}

void FlyingEnemy::ChooseRandomMoveDirection() {
    engine::Transform* target = Target();
    if (target == nullptr) {
        // The vector isn't normalised, so legs without a target vary in speed as well as
        // direction: random values of 0.25 and 0.5 give (-0.5, 0), which is half the base speed.
        _randomMoveDirection =
            glm::vec2(RandomHelp::UnitClosed() * 2.0f - 1.0f, RandomHelp::UnitClosed() * 2.0f - 1.0f);
        return;
    }
    glm::vec2 toTarget = MathHelp::Normalized(glm::vec2(target->position()) - _rigidBody->position());
    float angle = _randomMoveAngle.Randomized();
    // The random sign decides to which side of the line to the target the leg leans, and the drawn
    // angle decides how far.
    _randomMoveDirection = MathHelp::RotateClockWise(toTarget, angle * static_cast<float>(RandomHelp::Sign()));
}

void FlyingEnemy::FixedUpdate() {
    if (_rigidBody == nullptr) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    switch (_state) {
        case State::Fleeing: {
            glm::vec2 next = MathHelp::MoveTowards(_rigidBody->position(), _startPoint, _baseSpeed * step);
            _rigidBody->MovePosition(next);
            // Home counts as reached within one step's travel: at speed 2 with steps of 0.02, that
            // is 0.04. The state stays Fleeing, so the event repeats each step until the owner
            // deactivates the enemy or its state changes.
            if (MathHelp::Length(next - _startPoint) <= _baseSpeed * step) {
                _onReturned.OnNext(engine::Unit{});
                return;
            }
            break;
        }
        case State::Attacking: {
            engine::Transform* target = Target();
            // The target's object can be destroyed in the middle of an attack.
            if (target == nullptr) {
                EnterState(State::Fleeing);
                return;
            }
            glm::vec2 toTarget = MathHelp::Normalized(glm::vec2(target->position()) - _rigidBody->position());
            _rigidBody->SetVelocity(toTarget * _attackSpeed);
            break;
        }
        case State::RandomMoving:
            // Set again each step, so a bump doesn't push the enemy off its course for long.
            _rigidBody->SetVelocity(_randomMoveDirection * _baseSpeed);
            break;
    }
    _stateTimeRemaining -= step;
    if (_stateTimeRemaining <= 0.0f) {
        FinishState();
    }
}

void FlyingEnemy::FinishState() {
    switch (_state) {
        case State::RandomMoving: {
            int32_t before = _randomMovesLeft--;
            // The old count is compared, so a draw of 3 reads 3, 2, 1 and the third finished leg
            // leads to the attack. A draw of 0 or less still flies one leg.
            if (before <= 1) {
                EnterState(State::Attacking);
            } else {
                ChooseRandomMoveDirection();
                _stateTimeRemaining = _randomMoveTime.Randomized();
            }
            break;
        }
        case State::Attacking:
            EnterState(State::RandomMoving);
            break;
        case State::Fleeing:
            break;  // it only ends by coming home
    }
}

void FlyingEnemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider != nullptr) {
        OnHit(*collision.collider);
    }
}

// The player's own collider is a trigger, so a sting reaches it as a trigger contact; other triggers (the
// hive's zone, coins) are not bumps.
void FlyingEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Transform* target = Target();
    if (target != nullptr && &other.transform() == target) {
        OnHit(other);
    }
}

void FlyingEnemy::OnHit(engine::Collider2D& other) {
    if (_rigidBody == nullptr || _state == State::Fleeing) {
        return;
    }
    engine::Log::Info("HIT {}", other.gameObject().name());
    engine::Transform* target = Target();
    // Compares transforms, so only a collider on the target's own object takes damage, not one on
    // its children.
    if (target != nullptr && &other.transform() == target) {
        engine::Log::Info("HIT DONE");
        if (auto* damageable = target->gameObject().GetComponent<IDamageable>()) {
            damageable->Damage(1.0f);
        }
    }
    // Whatever was hit, the current phase ends early: a bump into a wall uses up a random leg, and
    // a sting during an attack sends the enemy back to random legs.
    FinishState();
}

}  // namespace clamber
