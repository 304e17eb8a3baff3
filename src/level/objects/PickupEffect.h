#pragma once

#include "common/ALevelObject.h"
#include "common/ECharacterEffectType.h"
#include "common/ICollectible.h"
#include "engine/reactive/ReactiveProperty.h"
#include "level/objects/ICollectibleState.h"

namespace clamber {

// A booster lying in the level: touching it grants the player `_duration` seconds of an effect. Checkpoints
// don't remember it, so every restart puts it back.
class PickupEffect : public ALevelObject, public ICollectible, public ICollectibleState {
public:
    ECharacterEffectType EffectType() const { return _characterEffectType; }
    float Duration() const { return _duration; }
    void SetEffect(ECharacterEffectType type, float duration) {
        _characterEffectType = type;
        _duration = duration;
    }

    bool IsCollected() const override { return _isCollected.Value(); }
    engine::IReadOnlyReactiveProperty<bool>& IsCollectedProperty() override { return _isCollected; }
    void Collect() override { _isCollected.SetValue(true); }
    void CollectToPosition(engine::Transform& target) override;
    engine::Transform* CollectedTo() const override { return _collectedTo; }

    void OnRestart() override;

    void Bind(engine::FieldBinder& binder) override;

private:
    ECharacterEffectType _characterEffectType = ECharacterEffectType::X3Jump;
    float _duration = 5.0f;  // seconds
    engine::ReactiveProperty<bool> _isCollected{false};
    engine::Transform* _collectedTo = nullptr;
};

}  // namespace clamber
