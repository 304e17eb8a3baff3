#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "common/ALevelObject.h"
#include "common/IMovable.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace clamber {

class StickyMovementController;

// Shuttles between where it stands and `_target` once the player touches its contact area, carrying the
// riders the player's platform state registers and the movement controllers touching its solid collider.
class MovingPlatform : public ALevelObject {
public:
    // A rider registered twice is moved twice until it ends contact twice.
    void StartContact(IMovable& movable) { _contacts.push_back(&movable); }
    void EndContact(IMovable& movable);

    bool Moving() const { return _moving; }
    bool MovingToTarget() const { return _movingToTarget; }
    glm::vec2 StartPosition() const { return _startPosition; }
    // The solid part riders stand on.
    engine::Collider2D* MainCollider() const { return _mainCollider; }
    glm::vec2 TargetPosition() const { return _targetPosition; }
    const std::vector<IMovable*>& Contacts() const { return _contacts; }
    const std::vector<StickyMovementController*>& StickyMovementControllers() const {
        return _stickyMovementControllers;
    }

    void SetParts(engine::Rigidbody2D* rigidBody, engine::Collider2D* mainCollider, engine::Collider2D* contactCollider,
                  engine::Transform* target, float speed);

    void OnInitialize() override;
    void SaveInitialState() override;
    void OnRestart() override;

    void Bind(engine::FieldBinder& binder) override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CarryControllers(glm::vec2 delta);

    engine::Rigidbody2D* _rigidBody = nullptr;
    engine::Collider2D* _mainCollider = nullptr;
    engine::Collider2D* _contactCollider = nullptr;
    engine::Transform* _target = nullptr;
    float _speed = 0.0f;

    glm::vec2 _startPosition{0.0f};
    glm::vec2 _targetPosition{0.0f};
    bool _movingToTarget = true;
    bool _moving = false;
    std::vector<StickyMovementController*> _stickyMovementControllers;
    std::vector<IMovable*> _contacts;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
