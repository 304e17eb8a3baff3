/*
 * Works out what an element inherits and adds. Enter starts from a copy of the parent's state, so
 * siblings don't affect each other, and applies the enabled groups and masks in component order.
 */
#include "engine/ui/CanvasWalk.h"

#include <array>

#include <glm/vec4.hpp>

#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

CanvasWalk::Clip Intersect(const std::optional<CanvasWalk::Clip>& outer, const CanvasWalk::Clip& own) {
    // No outer clip means unlimited, not empty.
    if (!outer) {
        return own;
    }
    // Boxes that don't meet give crossed edges, 0 to 10 and 20 to 30 making 20 to 10, which
    // empty() reports.
    return {glm::max(outer->low, own.low), glm::min(outer->high, own.high)};
}

// The box around a rectangle's world corners, whatever its rotation.
CanvasWalk::Clip BoxAround(const RectTransform& rect) {
    const std::array<glm::vec2, 4> corners = rect.WorldCorners();
    // Starting at a corner rather than at zero keeps the origin out of the box.
    CanvasWalk::Clip box{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        box.low = glm::min(box.low, corner);
        box.high = glm::max(box.high, corner);
    }
    return box;
}

}  // namespace

CanvasWalk::Element CanvasWalk::Enter(RectTransform& rect, const Element& outer) {
    Element element = outer;
    element.rect = &rect;
    for (const auto& component : rect.gameObject().components()) {
        if (!component->enabled()) {
            continue;
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            element.groups = group->Apply(element.groups);
        } else if (dynamic_cast<RectMask2D*>(component.get()) != nullptr) {
            const Clip own = BoxAround(rect);
            element.clip = Intersect(element.clip, own);
            // The mask is drawn where its parents' offsets put it; its own offset moves only what it holds.
            element.drawnClip = Intersect(element.drawnClip, Clip{own.low + outer.offset, own.high + outer.offset});
        }
    }
    if (rect.visualOffset() != glm::vec2(0.0f)) {
        // The zero w leaves out translation: an offset of 10 under scale 2 moves the drawing by 20
        // pixels.
        element.offset += glm::vec2(rect.transform().localToWorldMatrix() * glm::vec4(rect.visualOffset(), 0.0f, 0.0f));
    }
    return element;
}

}  // namespace engine
