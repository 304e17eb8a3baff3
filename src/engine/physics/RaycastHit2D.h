#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;

// The closest solid collider a ray met. `normal` faces the ray's origin; `distance` is along the ray from it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
