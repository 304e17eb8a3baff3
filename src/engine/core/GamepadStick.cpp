/*
 * Turns each axis reading into key events for its two opposite directions, sending one only when a
 * direction changes state.
 */
#include "engine/core/GamepadStick.h"

#include "engine/core/Input.h"

namespace engine {

void GamepadStick::SetAxis(Axis axis, float value, Input& input) {
    const size_t negative = axis == Axis::X ? 0 : 2;
    const Key keys[2] = {axis == Axis::X ? Key::GamepadStickLeft : Key::GamepadStickUp,
                         axis == Axis::X ? Key::GamepadStickRight : Key::GamepadStickDown};
    for (size_t side = 0; side < 2; ++side) {
        const float lean = side == 0 ? -value : value;
        bool& held = _held[negative + side];
        // A lean of 0.4 keeps a held direction held but doesn't press a released one.
        const bool hold = held ? lean >= kReleaseAt : lean > kPressAt;
        if (hold != held) {
            held = hold;
            input.PushKey(keys[side], hold);
        }
    }
}

}  // namespace engine
