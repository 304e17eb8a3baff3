/*
 * Picks random points spread evenly over the unit disc.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

glm::vec2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 6.2831853f);
    // Without the root, points would crowd the centre; 0.25 gives radius 0.5.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
