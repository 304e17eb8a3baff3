/*
 * Turns trigger contacts on the hazard's collider into damage. A collider counts only when its own
 * object has a damageable component; others are ignored without an event.
 */
#include "level/objects/DamageTrigger.h"

#include "common/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"

namespace clamber {

void DamageTrigger::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_damage", _damage);
}

void DamageTrigger::OnInitialize() {
    // Clearing first keeps a repeated initialisation from subscribing twice, which would deal the
    // damage twice per contact.
    _subscriptions.Clear();
    if (_collider == nullptr) {
        return;
    }
    _subscriptions.Add(_collider->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (other != nullptr) {
            OnEnter(*other);
        }
    }));
}

void DamageTrigger::OnEnter(engine::Collider2D& other) {
    auto* damageable = other.gameObject().GetComponent<IDamageable>();
    if (damageable == nullptr) {
        return;
    }
    damageable->Damage(_damage);
    // Published after the damage, so listeners hear of a hit already dealt.
    _onTriggered.OnNext(other.transform().position());
}

}  // namespace clamber
