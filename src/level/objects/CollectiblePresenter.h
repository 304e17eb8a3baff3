#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class GameObject;
}

namespace clamber {

class ICollectible;
class ICollectibleState;

// The common part of a collectible's presentation: finds the collectible (on `_collectibleContainer` when the
// designer names it, else on this object or a parent) once created, and hears its collected flag, the current
// value first, until destroyed.
class CollectiblePresenter : public engine::Component {
public:
    void SetCollectibleContainer(engine::GameObject* container) { _collectibleContainer = container; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    CollectiblePresenter() = default;
    ~CollectiblePresenter() override;

    virtual void OnCollectedChanged(bool collected) = 0;
    ICollectible* Collectible() const { return _collectible; }

private:
    engine::GameObject* _collectibleContainer = nullptr;
    ICollectible* _collectible = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
