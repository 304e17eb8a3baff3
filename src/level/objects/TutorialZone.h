#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

namespace clamber {

// A hint visual that grows in while the player is in the zone the player shows first, and shrinks away after.
class TutorialZone : public engine::Component {
public:
    void SetTutorial(engine::Transform* tutorial) { _tutorial = tutorial; }

    void Activate();
    void Deactivate();

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale, float duration);

    engine::Transform* _tutorial = nullptr;
    float _scaleUpTime = 0.3f;    // seconds
    float _scaleDownTine = 0.3f;  // seconds
    std::shared_ptr<engine::Tween> _animation;
};

}  // namespace clamber
