#pragma once

namespace clamber {

// Something a hazard can hurt; the player is one, found by hazards on the collider that touched them.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void Damage(float damage) = 0;
};

}  // namespace clamber
