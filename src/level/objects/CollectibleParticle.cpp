/*
 * Starts the particle effect each time the base class reports the collected flag as true,
 * including a true value heard on subscribing.
 */
#include "level/objects/CollectibleParticle.h"

#include "engine/data/FieldBinder.h"
#include "engine/render/ParticleSystem.h"

namespace clamber {

void CollectibleParticle::Bind(engine::FieldBinder& binder) {
    CollectiblePresenter::Bind(binder);
    binder.Field("_particle", _particle);
}

void CollectibleParticle::OnCollectedChanged(bool collected) {
    if (collected && _particle != nullptr) {
        _particle->Play();
    }
}

}  // namespace clamber
