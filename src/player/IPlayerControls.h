#pragma once

namespace clamber {

// What the player's states read of the touch input.
class IPlayerControls {
public:
    virtual ~IPlayerControls() = default;
    // The screen is being touched.
    virtual bool Touched() const = 0;
    // A touch went down since the last physics step.
    virtual bool TouchedThisFrame() const = 0;
};

}  // namespace clamber
