#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace clamber {

class Spline2dController;

// Stands its object at one end of a spline, as an end cap: at the first anchor (`_start`) or the last, moved by
// `_offset`. With `_followDirection` the object is turned so that its x axis points out of the spline's end, and
// the offset turns with it. Placed when the level loads, since levels store the spline and not the cap's place.
class Spline2dEnding : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;

    // Places the object again; nothing without a controller (its own, or the one of a parent, unless set).
    void UpdateEnding();

private:
    Spline2dController* _spline2dController = nullptr;
    bool _followDirection = false;
    glm::vec3 _offset{0.0f};
    bool _start = true;
};

}  // namespace clamber
