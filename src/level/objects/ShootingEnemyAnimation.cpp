/*
 * Answers each shot a ShootingEnemy announces with a sound and an animation, from Awake on.
 */
#include "level/objects/ShootingEnemyAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/ShootingEnemy.h"

namespace clamber {

void ShootingEnemyAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_shootingEnemy", _shootingEnemy);
    binder.Field("_animator", _animator);
    binder.Field("_shootSound", _shootSound);
}

void ShootingEnemyAnimation::Awake() {
    if (_shootingEnemy == nullptr) {
        return;
    }
    // Sound and animator are tested at every shot, so either may be missing without stopping the
    // other. With no shooter set, the method has already returned and nothing is subscribed.
    _subscription = _shootingEnemy->OnShoot().Subscribe([this](const engine::Unit&) {
        if (_shootSound != nullptr) {
            _shootSound->Play();
        }
        if (_animator != nullptr) {
            _animator->Play("Shoot");
        }
    });
}

}  // namespace clamber
