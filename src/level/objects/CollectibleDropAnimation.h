#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "level/objects/CollectiblePresenter.h"

namespace engine {
class Tween;
}

namespace clamber {

// A small drop that jumps out of a collectible when it is picked up and vanishes as it lands; hidden otherwise.
class CollectibleDropAnimation : public CollectiblePresenter {
public:
    void SetDropContainer(engine::GameObject* dropContainer) { _dropContainer = dropContainer; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnCollectedChanged(bool collected) override;

private:
    void Reset();

    engine::GameObject* _dropContainer = nullptr;
    float _upTime = 0.5f;       // seconds
    float _downTime = 0.5f;     // seconds
    float _despawnTime = 0.5f;  // seconds; kept for level data, the drop vanishes as it lands
    float _jumpHeight = 2.0f;   // units
    glm::vec3 _dropStartPosition{0.0f};
    std::shared_ptr<engine::Tween> _animation;
};

}  // namespace clamber
