/*
 * Plays the finish sound and the "Finish" animation when the player enters the collider, then
 * reports the finish to the service. OnInitialize makes the subscription that leads to
 * OnPlayerEnter, and OnRestart returns the animator to "Idle".
 */
#include "level/objects/LevelFinish.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "level/objects/PlayerTouch.h"
#include "level/services/IFinishReachService.h"

namespace clamber {

void LevelFinish::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_animator", _animator);
    binder.Field("_finishSound", _finishSound);
}

void LevelFinish::OnInitialize() {
    // Dropping the old subscription first keeps a repeated initialization from reporting one touch
    // twice.
    _subscriptions.Clear();
    if (_collider == nullptr) {
        return;
    }
    SubscribePlayerEnter(*_collider, _subscriptions, [this] { OnPlayerEnter(); });
}

void LevelFinish::OnPlayerEnter() {
    if (_finishSound != nullptr) {
        _finishSound->Play();
    }
    if (_animator != nullptr) {
        _animator->Play("Finish");
    }
    // Nothing is latched here, so a second entry replays the feedback and reports again.
    if (_finishReactService != nullptr) {
        _finishReactService->ReachFinish();
    }
}

void LevelFinish::OnRestart() {
    if (_animator != nullptr) {
        _animator->Play("Idle");
    }
}

}  // namespace clamber
