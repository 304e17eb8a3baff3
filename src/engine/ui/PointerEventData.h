#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// One pointer's event as the UI sees it. Positions are in canvas world space: screen pixels from the lower left.
struct PointerEventData {
    int32_t pointerId = 0;
    glm::vec2 position{0.0f};
    // Movement since this pointer's previous event.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object under the pointer (the topmost raycast target's); null when there is none or it went away.
    Ref<GameObject> pointerEnter;
    bool dragging = false;
};

}  // namespace engine
