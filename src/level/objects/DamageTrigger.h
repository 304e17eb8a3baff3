/*
 * Couples a trigger collider to an amount of damage and publishes each hit, so that a presentation
 * can react without knowing what was hurt. The collider must be bound or set before OnInitialize,
 * which is where the hazard subscribes to it.
 */
#pragma once

#include <glm/vec3.hpp>

#include "common/ALevelObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// A hazard: hurts whatever damageable enters its area by `_damage`, and tells its presentation where.
class DamageTrigger : public ALevelObject {
public:
    engine::IObservable<glm::vec3>& OnTriggered() { return _onTriggered; }
    float DamageAmount() const { return _damage; }

    void SetParts(engine::Collider2D* collider, float damage) {
        _collider = collider;
        _damage = damage;
    }

    void OnInitialize() override;

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnEnter(engine::Collider2D& other);

    engine::Collider2D* _collider = nullptr;
    float _damage = 1.0f;
    // Carries the position of the object that was hurt, not that of the hazard.
    engine::Subject<glm::vec3> _onTriggered;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
