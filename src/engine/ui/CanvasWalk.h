#pragma once

#include <optional>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The one walk of the UI that drawing, taps and the back key share, so that they agree on what is there: root
// canvases by sorting order, inside a canvas its RectTransform objects in hierarchy order (a canvas under another
// is a plain rectangle of the outer one). An inactive object and everything under it are left out. Each element
// comes with what the branch makes of it: the canvas groups' opacity, interactability and raycast blocking, the
// masks' clip, and how far visual offsets move its drawing.
class CanvasWalk {
public:
    // An axis-aligned box, edges included; the walk's are in canvas world space (screen pixels from the lower left).
    struct Clip {
        glm::vec2 low{0.0f};
        glm::vec2 high{0.0f};
        bool empty() const { return high.x <= low.x || high.y <= low.y; }
        bool Contains(glm::vec2 point) const {
            return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
        }
    };

    struct Element {
        RectTransform* rect = nullptr;
        // The groups on it and above it.
        CanvasGroup::State groups;
        // The masks on it and above it, as laid out: what taps see.
        std::optional<Clip> clip;
        // The same masks where they are drawn, each moved by the visual offsets above it.
        std::optional<Clip> drawnClip;
        // Its own and its parents' visual offsets, canvas world pixels.
        glm::vec2 offset{0.0f};

        GameObject& gameObject() const { return rect->gameObject(); }
    };

    // One canvas in the order it is drawn: parents before children, earlier siblings before later ones.
    // `visitor(const Element&)` returns false to leave out the element's children.
    template <class Visitor>
    static void FromBottom(Canvas& canvas, Visitor&& visitor) {
        Down(canvas.rectTransform(), Element{}, visitor);
    }

    // Every root canvas, in the reverse of the drawing order: what lies on top comes first, children before their
    // parent. `visitor(const Element&)` returns true to end the walk; the result says whether it did.
    template <class Visitor>
    static bool FromTop(Visitor&& visitor) {
        const std::vector<Canvas*>& canvases = Canvas::InDrawOrder();
        for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
            if (Up((*it)->rectTransform(), Element{}, visitor)) {
                return true;
            }
        }
        return false;
    }

    // What `rect`'s own groups, masks and visual offset make of the state of its parent (`outer`).
    static Element Enter(RectTransform& rect, const Element& outer);

private:
    template <class Visitor>
    static void Down(RectTransform& rect, const Element& outer, Visitor& visitor) {
        if (!rect.gameObject().activeInHierarchy()) {
            return;
        }
        const Element element = Enter(rect, outer);
        if (!visitor(element)) {
            return;
        }
        for (Transform* child : rect.transform().children()) {
            if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) {
                Down(*childRect, element, visitor);
            }
        }
    }

    template <class Visitor>
    static bool Up(RectTransform& rect, const Element& outer, Visitor& visitor) {
        if (!rect.gameObject().activeInHierarchy()) {
            return false;
        }
        const Element element = Enter(rect, outer);
        const std::vector<Transform*>& children = rect.transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (auto* childRect = (*it)->gameObject().GetComponent<RectTransform>()) {
                if (Up(*childRect, element, visitor)) {
                    return true;
                }
            }
        }
        return visitor(element);
    }
};

}  // namespace engine
