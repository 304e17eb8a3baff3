/*
 * Passes enable changes on to the owning object and gives the optional hooks empty bodies, so a
 * component overrides only what it needs.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool value) {
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    // Before the component is attached only the flag changes.
    if (_gameObject != nullptr) {
        _gameObject->RefreshComponent(*this);
    }
}

void Component::Bind(FieldBinder&) {}
void Component::OnTriggerEnter2D(Collider2D&) {}
void Component::OnTriggerExit2D(Collider2D&) {}
void Component::OnCollisionEnter2D(const Collision2D&) {}
void Component::OnCollisionExit2D(const Collision2D&) {}

}  // namespace engine
