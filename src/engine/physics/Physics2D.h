#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries of the running physics world; without one they find nothing.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Longer rays are cut to this length.
    static constexpr float kMaxRayDistance = 1.0e6f;

    static RaycastHit2D RayCast(glm::vec2 origin, glm::vec2 direction, float distance = kMaxRayDistance,
                                uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask = kAllLayers);
    static glm::vec2 gravity();
    static void SetGravity(glm::vec2 value);
    static void SyncTransforms();
};

}  // namespace engine
