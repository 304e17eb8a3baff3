#pragma once

#include "level/objects/CollectiblePresenter.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace clamber {

// A collectible whose look is an animator: "Idle" while it waits, "Collect" once picked up.
class CollectibleAnimation : public CollectiblePresenter {
public:
    void SetParts(engine::Animator* animator, engine::AudioSource* collectSound) {
        _animator = animator;
        _collectSound = collectSound;
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    void OnCollectedChanged(bool collected) override;

private:
    engine::Animator* _animator = nullptr;
    engine::AudioSource* _collectSound = nullptr;
};

}  // namespace clamber
