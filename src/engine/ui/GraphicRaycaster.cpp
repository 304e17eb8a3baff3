/*
 * Finds the graphic a tap hits by visiting canvas elements from the top down, each checked for its
 * groups and clip before its own graphics. The visitor answers true once it has a hit.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* GraphicRaycaster::Raycast(glm::vec2 world) {
    Graphic* hit = nullptr;
    CanvasWalk::FromTop([&](const CanvasWalk::Element& element) {
        if (!element.groups.blocksRaycasts || (element.clip && !element.clip->Contains(world))) {
            return false;
        }
        RectTransform& rect = *element.rect;
        const auto& components = rect.gameObject().components();
        // Graphics of one object are drawn in component order: the last one lies on top.
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            auto* graphic = dynamic_cast<Graphic*>(it->get());
            if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) {
                continue;
            }
            const glm::vec2 local = rect.WorldToLocal(world);
            // Tested in local space, so the rectangle's own transform is accounted for. The bounds
            // come first, as IsRaycastLocationValid expects a point already inside.
            if (rect.rect().Contains(local) && graphic->IsRaycastLocationValid(local)) {
                hit = graphic;
                return true;
            }
        }
        return false;
    });
    return hit;
}

}  // namespace engine
