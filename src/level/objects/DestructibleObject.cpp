/*
 * Runs a countdown while at least one player collider is inside the trigger, and publishes the
 * outcome as a state. The trigger callbacks only keep the list of colliders; Update reads that
 * list to choose between restoring, counting down and crumbling.
 */
#include "level/objects/DestructibleObject.h"

#include <algorithm>

#include "common/IPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"

namespace clamber {

namespace {
// Looks only at the collider's own object, so a player component on its parent doesn't count.
bool IsPlayerCollider(engine::Collider2D* collider) {
    return collider != nullptr && collider->gameObject().GetComponent<IPlayer>() != nullptr;
}
}  // namespace

void DestructibleObject::Bind(engine::FieldBinder& binder) {
    binder.Field("_triggerCollider", _triggerCollider);
    binder.Field("_collider", _collider);
    binder.Field("_totalLifetime", _totalLifetime);
}

void DestructibleObject::OnInitialize() {
    _initialized = true;
    _activeColliders.clear();
    _lifetimeRemaining = _totalLifetime;
    _subscriptions.Clear();
    if (_triggerCollider == nullptr) {
        return;
    }
    _subscriptions.Add(_triggerCollider->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (IsPlayerCollider(other)) {
            _activeColliders.push_back(other);
        }
    }));
    // One exit takes out one entry, so a collider that entered twice stays inside until it has left twice.
    _subscriptions.Add(_triggerCollider->OnTriggerExit().Subscribe([this](engine::Collider2D* const& other) {
        if (auto found = std::find(_activeColliders.begin(), _activeColliders.end(), other);
            found != _activeColliders.end()) {
            _activeColliders.erase(found);
        }
    }));
}

// The collider list is kept, so a player still inside starts a new countdown on the next Update.
void DestructibleObject::OnRestart() {
    _currentState.SetValue(State::Idle);
    _lifetimeRemaining = _totalLifetime;
    if (_collider != nullptr) {
        _collider->SetEnabled(true);
    }
}

void DestructibleObject::Update() {
    if (!_initialized) {
        return;
    }
    if (_activeColliders.empty()) {
        // Below zero means crumbled: only a restart brings it back.
        if (_lifetimeRemaining < 0.0f) {
            return;
        }
        _currentState.SetValue(State::Idle);
        _lifetimeRemaining = _totalLifetime;
        return;
    }
    // Only Idle moves on to Damage, so a crumbled platform with the player still listed keeps its
    // Destruction state.
    if (_currentState.Value() == State::Idle) {
        _currentState.SetValue(State::Damage);
    }
    _lifetimeRemaining -= engine::Time::deltaTime();
    // Exactly zero still holds: with a lifetime of 1 second and frames of 0.25, the fourth frame
    // reaches 0 and the fifth, at -0.25, crumbles the platform.
    if (_lifetimeRemaining < 0.0f) {
        _currentState.SetValue(State::Destruction);
        if (_collider != nullptr) {
            _collider->SetEnabled(false);
        }
    }
}

}  // namespace clamber
