#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Graphic;

// What a tap hits: the topmost raycast target under a point, canvases from the highest sorting order down and
// inside a canvas the last drawn. Graphics with raycastTarget off, in a group that doesn't block raycasts or
// outside a mask above them are not targets.
class GraphicRaycaster {
public:
    // `world` in canvas world space; layouts as of their last pass. Null when nothing is hit.
    static Graphic* Raycast(glm::vec2 world);
};

}  // namespace engine
