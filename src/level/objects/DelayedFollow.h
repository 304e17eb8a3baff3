#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// Keeps `_target` at its starting offset from `_followed`, catching up per axis at its own speed (units/s)
// but never trailing further than `_maxDistance`.
class DelayedFollow : public engine::Component {
public:
    void SetParts(engine::Transform* target, engine::Transform* followed, glm::vec3 followSpeeds, float maxDistance) {
        _target = target;
        _followed = followed;
        _xFollowSpeed = followSpeeds.x;
        _yFollowSpeed = followSpeeds.y;
        _zFollowSpeed = followSpeeds.z;
        _maxDistance = maxDistance;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;

private:
    engine::Transform* _target = nullptr;
    engine::Transform* _followed = nullptr;
    float _xFollowSpeed = 0.0f;
    float _yFollowSpeed = 0.0f;
    float _zFollowSpeed = 0.0f;
    float _maxDistance = 0.0f;
    glm::vec3 _offset{0.0f};
    glm::vec3 _currentPosition{0.0f};
    bool _ready = false;
};

}  // namespace clamber
