#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace clamber {

// A burst of particles when the player lands on or enters `_collider`.
class PlatformParticleEffect : public engine::Component {
public:
    void SetParts(engine::Collider2D* collider, engine::ParticleSystem* particle) {
        _collider = collider;
        _particle = particle;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    engine::Collider2D* _collider = nullptr;
    engine::ParticleSystem* _particle = nullptr;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
