/*
 * Advances a shot by casting a ray along each fixed step before moving, with trigger overlaps as a
 * second way to hit. The remaining time doubles as the live flag: Setup starts it from the
 * lifetime, Hit zeroes it, and both ways of hitting do nothing once it is at or below zero, so one
 * flight reports a single OnHit.
 */
#include "level/objects/Bullet.h"

#include <glm/vec3.hpp>

#include "common/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace clamber {

void Bullet::Setup(glm::vec2 startPosition, glm::vec2 direction, float speed, float damage, float lifetime,
                   uint32_t layerMask) {
    _startPosition = startPosition;
    _direction = direction;
    _speed = speed;
    _damage = damage;
    _lifetime = lifetime;
    _layerMask = layerMask;
    _timeRemaining = lifetime;
    transform().SetPosition(glm::vec3(startPosition, 0.0f));
}

void Bullet::FixedUpdate() {
    if (_timeRemaining <= 0.0f) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    const glm::vec2 position(transform().position());
    // With a unit direction, 20 units/s and a 0.02 s step cast 0.4 units, the same stretch the
    // bullet moves if nothing is met.
    engine::RaycastHit2D hit = engine::Physics2D::RayCast(position, _direction, _speed * step, _layerMask);
    if (hit) {
        if (auto* damageable = hit.collider->gameObject().GetComponent<IDamageable>()) {
            damageable->Damage(_damage);
        }
        Hit();
        return;
    }
    transform().SetPosition(glm::vec3(position + _direction * _speed * step, transform().position().z));
    _timeRemaining -= step;
    if (_timeRemaining <= 0.0f) {
        Hit();
    }
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    // Layer 3 tests bit 1 << 3 = 8 of the mask; the & 31 keeps the shift within the mask's 32
    // bits, as a wider one is undefined.
    if (_timeRemaining <= 0.0f || (_layerMask & (1u << (other.gameObject().layer() & 31))) == 0) {
        return;
    }
    auto* damageable = other.gameObject().GetComponent<IDamageable>();
    // A ray hit ends the shot on whatever it meets, but a trigger that takes no damage is flown
    // through.
    if (damageable == nullptr) {
        return;
    }
    damageable->Damage(_damage);
    Hit();
}

// The time is cleared before the listeners run, so one that calls Setup straight away keeps its
// new lifetime.
void Bullet::Hit() {
    _timeRemaining = 0.0f;  // spent: nothing more until the next Setup
    _onHit.OnNext(engine::Unit{});
}

}  // namespace clamber
