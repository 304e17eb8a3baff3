/*
 * Plays a particle system on the player's touch; Start makes the subscription.
 */
#include "level/objects/PlatformParticleEffect.h"

#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/PlayerTouch.h"

namespace clamber {

void PlatformParticleEffect::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_particle", _particle);
}

void PlatformParticleEffect::Start() {
    // Both pointers are checked once here, which lets the callback use `_particle` without a
    // check.
    if (_collider != nullptr && _particle != nullptr) {
        SubscribePlayerTouch(*_collider, _subscriptions, [this] { _particle->Play(); });
    }
}

}  // namespace clamber
