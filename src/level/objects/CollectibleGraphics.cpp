/*
 * Shows a collectible as a spinning model that, on pick-up, either flies into the transform that
 * collected it or changes to `_scaleUp` and then shrinks away. The running animation is held in
 * one place, and each change finishes it before starting the next. PlayIdle restores the whole
 * resting state, so a restart undoes what either ending did to the model.
 */
#include "level/objects/CollectibleGraphics.h"

#include <glm/gtc/quaternion.hpp>

#include "common/ICollectible.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

namespace {
constexpr float kFlyTime = 0.2f;  // seconds into the magnet
}

void CollectibleGraphics::Bind(engine::FieldBinder& binder) {
    CollectiblePresenter::Bind(binder);
    binder.Field("_modelContainer", _modelContainer);
    binder.Field("_collectSound", _collectSound);
    binder.Field("_loopTime", _loopTime);
    binder.Field("_scaleUp", _scaleUp);
    binder.Field("_scaleUpTime", _scaleUpTime);
    binder.Field("_scaleDownTime", _scaleDownTime);
}

void CollectibleGraphics::OnCollectedChanged(bool collected) {
    if (collected && _collectSound != nullptr) {
        _collectSound->Play();
    }
    // Checked after the sound, so a collectible without a model is still heard; PlayIdle and
    // PlayCollect rely on this check and use the model directly.
    if (_modelContainer == nullptr) {
        return;
    }
    if (collected) {
        PlayCollect();
    } else {
        PlayIdle();
    }
}

void CollectibleGraphics::PlayIdle() {
    // Finishing comes before the resets, so whatever the old animation leaves on the model is
    // overwritten: active, full size, unturned and centred.
    FinishAnimation();
    _modelContainer->SetActive(true);
    engine::Transform& model = _modelContainer->transform();
    model.SetLocalScale(glm::vec3(1.0f));
    model.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model.SetLocalPosition(glm::vec3(0.0f));
    auto spin =
        engine::Tweens::LocalRotate(model, glm::vec3(0.0f, 360.0f, 0.0f), _loopTime, engine::RotateMode::LocalAxisAdd);
    // Each loop adds a full 360 degrees, which looks the same as 0, so the restart is seamless; an
    // ease other than linear would make the spin speed up and slow down every turn.
    spin->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kInfinite, engine::LoopType::Restart);
    _animation = spin;
}

void CollectibleGraphics::PlayCollect() {
    engine::Transform& model = _modelContainer->transform();
    FinishAnimation();
    auto sequence = engine::Tweens::Sequence();
    if (engine::Transform* target = Collectible()->CollectedTo(); target != nullptr) {
        // The target's position is read once, so the model flies to where the target was at
        // pick-up even if it moves on during the flight.
        sequence->Append(engine::Tweens::Move(model, target->position(), kFlyTime));
        sequence->Join(engine::Tweens::Scale(model, 0.0f, kFlyTime));
    } else {
        sequence->Append(engine::Tweens::Scale(model, _scaleUp, _scaleUpTime));
        sequence->Append(engine::Tweens::Scale(model, 0.0f, _scaleDownTime));
        // The callback captures the object rather than this component, so it does not depend on
        // the component's members. It runs after both scales; the flight above has no such step
        // and leaves the model active at zero scale.
        engine::GameObject* modelObject = _modelContainer;
        sequence->AppendCallback([modelObject] { modelObject->SetActive(false); });
    }
    sequence->SetLink(*_modelContainer);
    _animation = sequence;
}

void CollectibleGraphics::FinishAnimation() {
    if (_animation) {
        _animation->Kill(true);
        _animation.reset();
    }
}

void CollectibleGraphics::OnDestroy() {
    CollectiblePresenter::OnDestroy();
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
}

}  // namespace clamber
