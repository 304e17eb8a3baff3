#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "common/FloatRange.h"
#include "common/IntRange.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace clamber {

// One of a hive's swarm: it flies a few random legs roughly towards its target, then an attack straight at it,
// and over again; without a target it flies home to where it was initialised. Its hive drives it.
class FlyingEnemy : public engine::Component {
public:
    enum class State { RandomMoving = 0, Attacking = 1, Fleeing = 2 };

    FlyingEnemy();
    ~FlyingEnemy() override;

    void OnInitialize();
    void Activate();
    void Deactivate();
    // The player to hunt; nullptr sends it home.
    void SetTarget(engine::Transform* target);

    engine::IObservable<engine::Unit>& OnReturned() { return _onReturned; }
    engine::IObservable<engine::Unit>& OnSpawned() { return _onSpawned; }

    State CurrentState() const { return _state; }
    int32_t RandomMovesLeft() const { return _randomMovesLeft; }
    float StateTimeRemaining() const { return _stateTimeRemaining; }
    glm::vec2 RandomMoveDirection() const { return _randomMoveDirection; }
    glm::vec2 StartPoint() const { return _startPoint; }

    struct Settings {
        FloatRange randomMoveTime;
        FloatRange attackTime;
        float baseSpeed = 0.0f;
        float attackSpeed = 0.0f;
        IntRange randomMoves;
        FloatRange randomMoveAngle;
    };
    void SetSettings(const Settings& settings);

    void Bind(engine::FieldBinder& binder) override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void EnterState(State state);
    void ChooseRandomMoveDirection();
    void FinishState();
    void OnHit(engine::Collider2D& other);
    void SetColliderEnabled(bool value);
    engine::Transform* Target() const;

    FloatRange _randomMoveTime;
    FloatRange _attackTime;
    float _baseSpeed = 0.0f;
    float _attackSpeed = 0.0f;
    IntRange _randomMoves;
    FloatRange _randomMoveAngle;

    State _state = State::RandomMoving;
    engine::Rigidbody2D* _rigidBody = nullptr;
    glm::vec2 _randomMoveDirection{0.0f};
    float _stateTimeRemaining = 0.0f;
    int32_t _randomMovesLeft = 0;
    glm::vec2 _startPoint{0.0f};
    engine::Ref<engine::GameObject> _target;  // the target transform's object, so a destroyed player reads null
    engine::Subject<> _onReturned;
    engine::Subject<> _onSpawned;
};

}  // namespace clamber
