#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// The coin magnet on the player: while activated, collectibles entering its trigger fly to it and are collected.
class Magnet : public engine::Component {
public:
    ~Magnet() override;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetActivated(bool activated);

private:
    void OnMagnetEnter(engine::Collider2D& other);
    void Unsubscribe();

    engine::Collider2D* _collider = nullptr;  // a trigger: the magnet's reach
    engine::Component* _effect = nullptr;     // the visual shown while the magnet works

    engine::Disposable _enterSubscription;
    engine::Disposable _effectDestroyed;
};

}  // namespace clamber
