#include "level/objects/MovingPlatform.h"

#include <algorithm>
#include <limits>

#include "common/IPlayer.h"
#include "common/MathHelp.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/StickyMovementController.h"

namespace clamber {

namespace {

template <class T>
void EraseFirst(std::vector<T*>& list, const T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void MovingPlatform::EndContact(IMovable& movable) {
    EraseFirst(_contacts, &movable);
}

void MovingPlatform::SetParts(engine::Rigidbody2D* rigidBody, engine::Collider2D* mainCollider,
                              engine::Collider2D* contactCollider, engine::Transform* target, float speed) {
    _rigidBody = rigidBody;
    _mainCollider = mainCollider;
    _contactCollider = contactCollider;
    _target = target;
    _speed = speed;
}

void MovingPlatform::Bind(engine::FieldBinder& binder) {
    binder.Field("_rigidBody", _rigidBody);
    binder.Field("_mainCollider", _mainCollider);
    binder.Field("_contactCollider", _contactCollider);
    binder.Field("_target", _target);
    binder.Field("_speed", _speed);
}

void MovingPlatform::OnInitialize() {
    if (_rigidBody == nullptr || _mainCollider == nullptr || _contactCollider == nullptr || _target == nullptr) {
        throw engine::GameError("MovingPlatform " + gameObject().name() + " misses a body, a collider or a target");
    }
    _subscriptions.Clear();
    _stickyMovementControllers.clear();
    _contacts.clear();
    _subscriptions.Add(_contactCollider->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (other != nullptr && other->gameObject().GetComponent<IPlayer>() != nullptr) {
            _moving = true;
        }
    }));
    _subscriptions.Add(_mainCollider->OnCollisionEnter().Subscribe([this](const engine::Collision2D& collision) {
        if (auto* controller = collision.gameObject().GetComponent<StickyMovementController>()) {
            _stickyMovementControllers.push_back(controller);
        }
    }));
    _subscriptions.Add(_mainCollider->OnCollisionExit().Subscribe([this](const engine::Collision2D& collision) {
        if (auto* controller = collision.gameObject().GetComponent<StickyMovementController>()) {
            EraseFirst(_stickyMovementControllers, controller);
        }
    }));
}

void MovingPlatform::SaveInitialState() {
    _startPosition = glm::vec2(transform().position());
    _targetPosition = glm::vec2(_target->position());
}

void MovingPlatform::OnRestart() {
    // Teleported, not moved: a restart must not sweep through whatever stands on the route.
    _rigidBody->SetPosition(_startPosition);
    _movingToTarget = true;
    _moving = false;
}

void MovingPlatform::FixedUpdate() {
    if (!_moving || _rigidBody == nullptr) {
        return;
    }
    glm::vec2 goal = _movingToTarget ? _targetPosition : _startPosition;
    glm::vec2 current = _rigidBody->position();
    glm::vec2 next = MathHelp::MoveTowards(current, goal, _speed * engine::Time::fixedDeltaTime());
    glm::vec2 delta = next - current;

    for (IMovable* rider : _contacts) {
        rider->SetPosition(rider->Position() + delta);
    }
    CarryControllers(delta);
    _rigidBody->MovePosition(next);

    glm::vec2 left = next - goal;
    if (left.x * left.x + left.y * left.y < std::numeric_limits<float>::denorm_min()) {
        _movingToTarget = !_movingToTarget;
    }
}

// A touching controller rides along while it holds the platform (it runs or stands on it, or clings to its
// side), or while its centre stood inside the platform, just behind or ahead of it along the motion; one
// brushing the platform is left to its own movement. A controller switched off holds nothing: the player's
// platform state switches it off and registers the player as a rider instead, so it is carried once.
void MovingPlatform::CarryControllers(glm::vec2 delta) {
    const float length = MathHelp::Length(delta);
    const glm::vec2 d = length > 1e-5f ? delta / length : glm::vec2(0.0f);
    const glm::vec2 nudge = d * std::numeric_limits<float>::denorm_min();
    for (StickyMovementController* controller : _stickyMovementControllers) {
        bool holds = controller->enabled() && controller->CurrentCollider() == _mainCollider;
        glm::vec2 before = controller->Position() - delta;
        if (holds || _mainCollider->OverlapPoint(before - nudge) || _mainCollider->OverlapPoint(before + nudge)) {
            controller->SetPosition(controller->Position() + delta);
        }
    }
}

void MovingPlatform::OnDestroy() {
    _subscriptions.Clear();
    _stickyMovementControllers.clear();
    _contacts.clear();
}

}  // namespace clamber
