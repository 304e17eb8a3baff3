/*
 * Declares the component that ties a ShootingEnemy's shots to an animator and a sound. The shooter
 * has to be set through Bind or SetParts before Awake, the one place that subscribes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace clamber {

class ShootingEnemy;

// Plays "Shoot" and the shot's sound each time the shooter fires.
class ShootingEnemyAnimation : public engine::Component {
public:
    void SetParts(ShootingEnemy* shootingEnemy, engine::Animator* animator, engine::AudioSource* shootSound) {
        _shootingEnemy = shootingEnemy;
        _animator = animator;
        _shootSound = shootSound;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    // The shot handler uses this component, so it must not outlive it.
    void OnDestroy() override { _subscription.Dispose(); }

private:
    ShootingEnemy* _shootingEnemy = nullptr;
    engine::Animator* _animator = nullptr;
    engine::AudioSource* _shootSound = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
