#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// Marks a surface or zone that changes the player's climbing and sliding-down timings (seconds).
class SurfaceSlideTimeSetup : public engine::Component {
public:
    float StartSlideTime() const { return _startSlideTime; }
    float SpeedUpTime() const { return _speedUpTime; }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_startSlideTime", _startSlideTime);
        binder.Field("_speedUpTime", _speedUpTime);
    }

private:
    float _startSlideTime = 0.0f;
    float _speedUpTime = 0.0f;
};

}  // namespace clamber
