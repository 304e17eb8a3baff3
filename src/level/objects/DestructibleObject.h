#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/ALevelObject.h"
#include "engine/data/EnumNames.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// A platform that crumbles when the player stays on it for `_totalLifetime` seconds in all; stepping off in
// time restores it, and once crumbled it stays so until a restart.
class DestructibleObject : public ALevelObject {
public:
    enum class State : int32_t { Idle = 0, Damage = 1, Destruction = 2 };

    engine::IReadOnlyReactiveProperty<State>& CurrentState() { return _currentState; }
    float LifetimeRemaining() const { return _lifetimeRemaining; }

    void SetParts(engine::Collider2D* triggerCollider, engine::Collider2D* collider, float totalLifetime) {
        _triggerCollider = triggerCollider;
        _collider = collider;
        _totalLifetime = totalLifetime;
    }

    void OnInitialize() override;
    void OnRestart() override;

    void Bind(engine::FieldBinder& binder) override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    engine::Collider2D* _triggerCollider = nullptr;
    engine::Collider2D* _collider = nullptr;
    float _totalLifetime = 0.0f;  // seconds
    std::vector<engine::Collider2D*> _activeColliders;
    float _lifetimeRemaining = 0.0f;  // seconds
    bool _initialized = false;
    engine::ReactiveProperty<State> _currentState{State::Idle};
    engine::CompositeDisposable _subscriptions;
};

inline std::span<const engine::EnumName> EnumNames(DestructibleObject::State) {
    static constexpr engine::EnumName names[] = {{"Idle", 0}, {"Damage", 1}, {"Destruction", 2}};
    return names;
}

}  // namespace clamber
