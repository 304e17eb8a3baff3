#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

namespace engine {
class Scene;
}

namespace clamber {

// What the map marks of a level's objects: where the player starts, the finish, checkpoints, portals and their
// receivers, coins and pickups, hazards, springs, enemies, moving platforms and tutorial spots.
struct MapMarker {
    enum class EShape { Disc, Ring, Square, Diamond, Triangle, Cross };
    glm::vec2 at;
    EShape shape;
    engine::Color color;
    float size;         // pixels from the centre
    std::string label;  // empty for markers too many to name (coins)
};

class MapMarkers {
public:
    // Active objects only, in scene order; an object gets the marker of the first kind it is.
    static std::vector<MapMarker> Of(const engine::Scene& scene);
};

}  // namespace clamber
