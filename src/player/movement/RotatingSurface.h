#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

class StickySurface;

// Turns its object about z at a steady rate every physics step, from a designer-set starting angle, turning
// the riders of its sticky surface along.
class RotatingSurface : public engine::Component {
public:
    float CurrentRotation() const { return _currentRotation; }
    void Set(float degreePerSecond, float startAngle) {
        _degreePerSecond = degreePerSecond;
        _currentRotation = startAngle;
    }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_degreePerSecond", _degreePerSecond);
        binder.Field("_currentRotation", _currentRotation);
    }
    void Awake() override;
    void FixedUpdate() override;

private:
    float _degreePerSecond = 0.0f;
    float _currentRotation = 0.0f;
    StickySurface* _stickySurface = nullptr;
};

}  // namespace clamber
