#pragma once

#include "engine/core/Component.h"

namespace clamber {

// Spins its object about its own z axis at `_speed` degrees per second of scaled time.
class RotateZ : public engine::Component {
public:
    void SetSpeed(float value) { _speed = value; }

    void Bind(engine::FieldBinder& binder) override;
    void Update() override;

private:
    float _speed = 0.0f;
};

}  // namespace clamber
