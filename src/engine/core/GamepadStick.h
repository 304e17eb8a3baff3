#pragma once

#include <array>

namespace engine {

class Input;

// Turns a stick's two axes into the four direction keys (Key::GamepadStick*), so menus read a tilted stick
// like a held d-pad. A direction presses once the stick leans past kPressAt and releases only below
// kReleaseAt, so a stick resting near the edge of its dead zone doesn't chatter.
class GamepadStick {
public:
    // Shares of the full tilt, 0…1.
    static constexpr float kPressAt = 0.5f;
    static constexpr float kReleaseAt = 0.35f;

    enum class Axis { X, Y };

    // `value` from -1 (left, up) to 1 (right, down), as the platform reports it.
    void SetAxis(Axis axis, float value, Input& input);

private:
    // Held: left, right, up, down.
    std::array<bool, 4> _held{};
};

}  // namespace engine
