#pragma once

#include <glm/vec2.hpp>

namespace clamber {

// A read-only set of movement values. Speeds are units per second, angles degrees, times seconds.
class IStickyMovementParams {
public:
    virtual ~IStickyMovementParams() = default;
    // Running speed on surfaces whose normal has y > 0.3.
    virtual float ForwardSpeed() const = 0;
    // Running speed on steeper surfaces (walls, ceilings).
    virtual float ForwardClimbSpeed() const = 0;
    // Change of the running speed per second.
    virtual float WalkAcceleration() const = 0;
    virtual float BaseJumpSpeed() const = 0;
    // Added to the running speed along the surface, whatever the running direction.
    virtual float ConstantSlideSpeed() const = 0;
    // A surface whose normal is closer than this to straight down is a ceiling.
    virtual float DetachGrabAngle() const = 0;
    // How long a ceiling can be held; 0: ceilings can't be held at all.
    virtual float DetachTime() const = 0;
    // Acceleration while falling.
    virtual glm::vec2 Gravity() const = 0;
};

}  // namespace clamber
