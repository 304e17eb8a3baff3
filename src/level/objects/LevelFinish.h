#pragma once

#include <memory>

#include "common/ALevelObject.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
}  // namespace engine

namespace clamber {

class IFinishReachService;

// The end of a level: reports every touch of the player; the level controller keeps only the first of a run.
class LevelFinish : public ALevelObject {
public:
    void Construct(std::shared_ptr<IFinishReachService> finishReactService) {
        _finishReactService = std::move(finishReactService);
    }

    void SetParts(engine::Collider2D* collider, engine::Animator* animator, engine::AudioSource* finishSound) {
        _collider = collider;
        _animator = animator;
        _finishSound = finishSound;
    }

    void OnInitialize() override;
    void OnRestart() override;

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnPlayerEnter();

    engine::Collider2D* _collider = nullptr;
    engine::Animator* _animator = nullptr;
    engine::AudioSource* _finishSound = nullptr;
    std::shared_ptr<IFinishReachService> _finishReactService;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
