#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

class FlyingEnemy;

// The bee's look: it grows in when released and turns to face the way it flies.
class BeeGraphics : public engine::Component {
public:
    BeeGraphics();
    ~BeeGraphics() override;

    void SetParts(FlyingEnemy* flyingEnemy, engine::Transform* modelContainer, float rotateSpeed) {
        _flyingEnemy = flyingEnemy;
        _modelContainer = modelContainer;
        _rotateSpeed = rotateSpeed;
    }

    // Degrees about the vertical: +90 flying left, -90 flying right.
    float CurrentRotation() const { return _currentRotation; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpawned();
    void KillScale();

    FlyingEnemy* _flyingEnemy = nullptr;
    engine::Transform* _modelContainer = nullptr;
    float _rotateSpeed = 180.0f;  // degrees/s
    // The art is drawn facing left, which is the +90 of a model that faces the viewer at 0.
    float _targetRotation = 90.0f;
    float _currentRotation = 90.0f;
    glm::vec3 _lastPosition{0.0f};
    std::shared_ptr<engine::Tween> _scaleTween;
    engine::Disposable _subscription;
};

}  // namespace clamber
