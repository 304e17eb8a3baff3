#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A rectangle in window pixels, (0, 0) at the top left.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The size of what the game draws into and the part of it that no notch, rounded corner or system bar
// covers. The window keeps it up to date; a phone's platform layer sets its insets.
class Display {
public:
    static Display& Current();

    glm::vec2 size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    // Distances from each edge that aren't safe to draw controls in.
    void SetInsets(float left, float top, float right, float bottom);
    PixelRect SafeArea() const;

private:
    friend class Engine;
    Display() = default;
    glm::vec2 _size{1920, 1080};
    float _left = 0, _top = 0, _right = 0, _bottom = 0;
};

}  // namespace engine
