#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// Makes a falling body bounce off the surface instead of landing: by reflection, or in a set direction
// (optionally turned with the surface), with its own speed or a set one.
class BouncingSurface : public engine::Component {
public:
    struct Settings {
        bool useCustomDirection = false;
        bool relativeDirection = false;
        glm::vec2 customDirection{0.0f, 1.0f};
        bool useCustomSpeed = false;
        float customSpeed = 0.0f;
    };

    bool UseCustomDirection() const { return _useCustomDirection; }
    bool RelativeDirection() const { return _relativeDirection; }
    glm::vec2 CustomDirection() const { return _customDirection; }
    bool UseCustomSpeed() const { return _useCustomSpeed; }
    float CustomSpeed() const { return _customSpeed; }

    void Set(const Settings& settings) {
        _useCustomDirection = settings.useCustomDirection;
        _relativeDirection = settings.relativeDirection;
        _customDirection = settings.customDirection;
        _useCustomSpeed = settings.useCustomSpeed;
        _customSpeed = settings.customSpeed;
    }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_useCustomDirection", _useCustomDirection);
        binder.Field("_relativeDirection", _relativeDirection);
        binder.Field("_customDirection", _customDirection);
        binder.Field("_useCustomSpeed", _useCustomSpeed);
        binder.Field("_customSpeed", _customSpeed);
    }

private:
    bool _useCustomDirection = false;
    bool _relativeDirection = false;
    glm::vec2 _customDirection{0.0f, 1.0f};
    bool _useCustomSpeed = false;
    float _customSpeed = 0.0f;
};

}  // namespace clamber
