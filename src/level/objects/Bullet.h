#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// A shot in flight: it flies straight until it meets something on its layers (hurting it if it can be hurt)
// or its lifetime runs out, and then reports OnHit so its shooter can take it back.
class Bullet : public engine::Component {
public:
    // Positions in world units, the speed in units/s, the lifetime in seconds.
    void Setup(glm::vec2 startPosition, glm::vec2 direction, float speed, float damage, float lifetime,
               uint32_t layerMask);

    engine::IObservable<engine::Unit>& OnHit() { return _onHit; }

    glm::vec2 Direction() const { return _direction; }
    float Speed() const { return _speed; }
    float TimeRemaining() const { return _timeRemaining; }

    void FixedUpdate() override;
    // The player's collider is a trigger, which rays don't see: a bullet with a trigger of its own hurts what
    // enters it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Hit();

    glm::vec2 _startPosition{0.0f};
    glm::vec2 _direction{0.0f};
    float _speed = 0.0f;
    float _damage = 0.0f;
    float _lifetime = 0.0f;
    float _timeRemaining = 0.0f;
    uint32_t _layerMask = 0;
    engine::Subject<> _onHit;
};

}  // namespace clamber
