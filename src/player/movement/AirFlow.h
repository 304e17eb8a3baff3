#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

class StickyMovementController;

// A trigger zone that pushes the falling velocity of every controller inside it each physics step, and scales
// it once on entry. With `_localDirecction` the force is the zone's transform applied to the point (x, y, 0),
// translation included: the zone's position adds to the push, which a level using it must allow for.
class AirFlow : public engine::Component {
public:
    void Set(glm::vec2 force, bool localDirection, float initialSpeedModifier) {
        _force = force;
        _localDirecction = localDirection;
        _initialSpeedModifer = initialSpeedModifier;
    }
    const std::vector<StickyMovementController*>& Within() const { return _stickyMovementWithin; }
    // This step's push per second.
    glm::vec2 Force() const;

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_force", _force);
        binder.Field("_localDirecction", _localDirecction);
        binder.Field("_initialSpeedModifer", _initialSpeedModifer);
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void FixedUpdate() override;

private:
    glm::vec2 _force{0.0f};
    bool _localDirecction = false;
    float _initialSpeedModifer = 1.0f;
    std::vector<StickyMovementController*> _stickyMovementWithin;
};

}  // namespace clamber
