#pragma once

#include "level/objects/CollectiblePresenter.h"

namespace engine {
class ParticleSystem;
}

namespace clamber {

// A burst of particles where a collectible was picked up.
class CollectibleParticle : public CollectiblePresenter {
public:
    void SetParticle(engine::ParticleSystem* particle) { _particle = particle; }

    void Bind(engine::FieldBinder& binder) override;

protected:
    void OnCollectedChanged(bool collected) override;

private:
    engine::ParticleSystem* _particle = nullptr;
};

}  // namespace clamber
