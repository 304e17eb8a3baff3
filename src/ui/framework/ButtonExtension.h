#pragma once

namespace engine {
class Button;
}

namespace clamber {

class ButtonExtension {
public:
    static void SwitchOn(engine::Button& button);
    // Only the picture's opacity changes; its colour stays.
    static void SwitchOff(engine::Button& button, float alphaValue);
};

}  // namespace clamber
