#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/data/DataAsset.h"

namespace clamber {

// The level camera's tuning, shared by every level. Distances are world units, rates per second.
class LevelCameraParams : public engine::DataAsset {
public:
    struct Values {
        float verticalOffset = 1.0f;
        float directionalOffset = 1.0f;
        float sideOffset = 1.0f;
        float botOffset = 1.0f;
        float topOffset = 1.0f;
        float offsetSpeed = 2.0f;
        float speed = 10.0f;
        float shakeDuration = 0.5f;
        glm::vec3 shakeStrength{1.0f, 1.0f, 1.0f};
        int32_t shakeVibrato = 10;
        float zPosition = -11.0f;
    };

    LevelCameraParams() = default;
    explicit LevelCameraParams(const Values& values) : _values(values) {}

    void Bind(engine::FieldBinder& binder) override;

    // Height of the normal follow point above the target.
    float VerticalOffset() const { return _values.verticalOffset; }
    // Look-ahead distance in the running direction.
    float DirectionalOffset() const { return _values.directionalOffset; }
    // How far the look-ahead stays from a wall.
    float SideOffset() const { return _values.sideOffset; }
    // Reach of the floor and ceiling framing.
    float BotOffset() const { return _values.botOffset; }
    float TopOffset() const { return _values.topOffset; }
    float OffsetSpeed() const { return _values.offsetSpeed; }
    float Speed() const { return _values.speed; }
    float ShakeDuration() const { return _values.shakeDuration; }
    glm::vec3 ShakeStrength() const { return _values.shakeStrength; }
    int32_t ShakeVibrato() const { return _values.shakeVibrato; }
    // The camera's fixed depth; with the camera's field of view it sets how much of the level is seen.
    float ZPosition() const { return _values.zPosition; }

private:
    Values _values;
};

}  // namespace clamber
