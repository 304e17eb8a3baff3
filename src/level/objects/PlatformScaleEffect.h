/*
 * Declares a touch-driven squash effect that keeps its rest scale and its running tween between
 * touches.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Collider2D;
class Transform;
class Sequence;
}  // namespace engine

namespace clamber {

// Squashes `_target` to `_scale` and back each time the player lands on or enters `_collider`.
class PlatformScaleEffect : public engine::Component {
public:
    void SetParts(engine::Collider2D* collider, engine::Transform* target, float scaleTime, glm::vec3 scale) {
        _collider = collider;
        _target = target;
        _scaleTime = scaleTime;
        _scale = scale;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Squash();

    engine::Collider2D* _collider = nullptr;
    engine::Transform* _target = nullptr;
    float _scaleTime = 0.1f;
    glm::vec3 _scale{1.0f};
    // Overwritten in Start with the target's own scale, so the target needn't rest at 1.
    glm::vec3 _startScale{1.0f};
    // Kept so that a new touch or OnDestroy can end the running squash; empty until the first
    // touch.
    std::shared_ptr<engine::Sequence> _sequence;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
