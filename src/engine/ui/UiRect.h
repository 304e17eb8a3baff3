#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards, as everywhere in the UI).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    // Edges count as inside, so a full-screen rectangle takes a tap on the screen's last pixel too.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
