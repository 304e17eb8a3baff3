/*
 * Checks how an analogue stick is turned into key presses. A run of axis values is fed to a
 * GamepadStick, which sends key events to an Input, and the events are compared as text with the
 * expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GamepadStick.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"

namespace engine {
namespace {

// The key presses and releases a run of axis values makes, as "+Name" and "-Name".
std::vector<std::string> Keys(GamepadStick::Axis axis, std::initializer_list<float> values) {
    // One stick takes all the values, since what a value does depends on the direction already
    // held.
    GamepadStick stick;
    Input input;
    for (float value : values) {
        stick.SetAxis(axis, value, input);
    }
    std::vector<std::string> seen;
    for (const KeyEvent& event : input.keyEvents()) {
        std::string seenKey(event.down ? "+" : "-");
        seenKey.append(KeyName(event.key));
        seen.push_back(seenKey);
    }
    return seen;
}

TEST(GamepadStickTest, LeaningPastTheDeadZonePressesAndComingBackReleases) {
    using A = GamepadStick::Axis;
    struct Case {
        const char* what;
        A axis;
        std::initializer_list<float> values;
        std::vector<std::string> keys;
    };
    // Pressing and releasing have different thresholds: 0.45 doesn't press but 0.6 does, and once
    // pressed, 0.4 still holds while 0.1 releases. A jump from -0.9 to 0.9 releases left before it
    // presses right.
    const Case cases[] = {
        {"inside the dead zone", A::X, {0.2f, 0.45f, -0.3f}, {}},
        {"right and back", A::X, {0.8f, 0.9f, 0.1f}, {"+GamepadStickRight", "-GamepadStickRight"}},
        {"held between release and press points", A::X, {0.6f, 0.4f, 0.55f}, {"+GamepadStickRight"}},
        {"straight across", A::X, {-0.9f, 0.9f}, {"+GamepadStickLeft", "-GamepadStickLeft", "+GamepadStickRight"}},
        {"down is positive", A::Y, {1.0f, 0.0f, -1.0f}, {"+GamepadStickDown", "-GamepadStickDown", "+GamepadStickUp"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(c.axis, c.values), c.keys) << c.what;
    }
}

}  // namespace
}  // namespace engine
