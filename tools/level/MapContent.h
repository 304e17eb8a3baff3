#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "MapMarkers.h"
#include "engine/data/Color.h"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace clamber {

// Everything the map draws of a started level, in world units, and how far it reaches. UI and inactive objects
// are left out.
struct MapContent {
    // A mesh, or a sprite on its quad.
    struct Shape {
        int32_t layer;
        int32_t order;
        size_t sceneOrder;
        // On the Background sorting layer: a level's sky and far scenery, drawn but not made room for.
        bool backdrop;
        std::vector<glm::vec2> points;  // a mesh's vertices; a sprite's top left, top right, bottom right, bottom left
        std::vector<engine::Color> colors;
        std::vector<int> indices;
        const engine::SpriteRenderer* sprite = nullptr;
    };
    // A collider's outline.
    struct Outline {
        std::vector<glm::vec2> points;
        bool closed;
        bool trigger;
    };

    // Shapes in drawing order: by sorting layer, sorting order, then scene order.
    static MapContent Of(const engine::Scene& scene);

    std::vector<Shape> shapes;
    std::vector<Outline> outlines;
    std::vector<MapMarker> markers;
    // What everything but the backdrop covers; (-5, -5) to (5, 5) for an empty level.
    glm::vec2 min;
    glm::vec2 max;
};

}  // namespace clamber
