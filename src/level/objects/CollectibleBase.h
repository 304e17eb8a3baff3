#pragma once

#include "common/ALevelObject.h"
#include "common/ICollectible.h"
#include "engine/reactive/ReactiveProperty.h"
#include "level/objects/ICollectibleState.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// A pick-up that the level controller remembers at checkpoints: collected once per run, and for good once
// a confirmed checkpoint saved it as collected.
class CollectibleBase : public ALevelObject, public ICollectible, public ICollectibleState {
public:
    bool IsCollected() const override { return _isCollected.Value(); }
    engine::IReadOnlyReactiveProperty<bool>& IsCollectedProperty() override { return _isCollected; }
    void Collect() override;
    void CollectToPosition(engine::Transform& target) override;
    engine::Transform* CollectedTo() const override { return _collectedTo; }

    // Restoring a checkpoint: a saved collectible is taken out of the run at once; unsaving leaves this run alone.
    void SetCollected(bool state);
    bool SaveCollected() const { return _saveCollected; }
    // A restart from scratch forgets what the checkpoints saved.
    void ClearSaveCollected() { _saveCollected = false; }

    void SetCollider(engine::Collider2D* collider) { _collider = collider; }

    void OnInitialize() override;
    void OnRestart() override;

    void Bind(engine::FieldBinder& binder) override;

protected:
    CollectibleBase() = default;

private:
    void SetColliderEnabled(bool value);

    engine::Collider2D* _collider = nullptr;
    bool _saveCollected = false;
    engine::ReactiveProperty<bool> _isCollected{false};
    engine::Transform* _collectedTo = nullptr;
};

}  // namespace clamber
