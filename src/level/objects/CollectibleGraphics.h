#pragma once

#include <memory>

#include "level/objects/CollectiblePresenter.h"

namespace engine {
class AudioSource;
class Tween;
}  // namespace engine

namespace clamber {

// A collectible's spinning model: it pops (grows, then shrinks away) when touched and flies into the magnet
// when pulled, and spins again after a restart.
class CollectibleGraphics : public CollectiblePresenter {
public:
    void SetParts(engine::GameObject* modelContainer, engine::AudioSource* collectSound) {
        _modelContainer = modelContainer;
        _collectSound = collectSound;
    }

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

protected:
    void OnCollectedChanged(bool collected) override;

private:
    void PlayIdle();
    void PlayCollect();
    void FinishAnimation();

    engine::GameObject* _modelContainer = nullptr;
    engine::AudioSource* _collectSound = nullptr;
    float _loopTime = 1.0f;  // seconds a turn
    float _scaleUp = 1.3f;
    float _scaleUpTime = 0.3f;
    float _scaleDownTime = 0.3f;
    std::shared_ptr<engine::Tween> _animation;
};

}  // namespace clamber
