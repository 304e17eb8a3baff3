/*
 * Computes the rectangles of a canvas tree. Gather flattens the tree into _nodes with parents
 * ahead of their children, so going through it backwards serves the bottom-up sizes and forwards
 * the top-down placing. Place works out one node from its parent, which must already be placed on
 * that axis. Parents are linked by index because the vector may reallocate while it grows.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes CanvasLayout::SizesOf(GameObject& object, int axis) {
    LayoutSizes sizes;
    const LayoutElement* overrides = nullptr;
    for (const auto& component : object.components()) {
        if (!component->enabled()) {
            continue;
        }
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
            LayoutSizes own = element->LayoutSizesAlong(axis);
            // Several components on one object don't add up: the largest value of each kind
            // counts.
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (auto* layoutElement = dynamic_cast<const LayoutElement*>(component.get())) {
            // With more than one enabled LayoutElement, the last one is used.
            overrides = layoutElement;
        }
    }
    if (overrides != nullptr) {
        overrides->Override(axis, sizes);
    }
    // Done after the overrides, which can raise the minimum alone: min 80 with preferred 50 ends
    // as preferred 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void CanvasLayout::LayoutChildren(Transform& parent, std::vector<RectTransform*>& children) {
    children.clear();
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf()) {
            continue;
        }
        auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        auto* element = object.GetComponent<LayoutElement>();
        if (element != nullptr && element->enabled() && element->ignoreLayout()) {
            continue;
        }
        children.push_back(rect);
    }
}

void CanvasLayout::Gather(RectTransform& rect, int parent) {
    const int index = static_cast<int>(_nodes.size());
    // The root keeps this pivot of 0 and scale of 1, since Run never places it; canvas space
    // therefore has its origin at the root's pivot.
    _nodes.push_back(Node{&rect, parent, glm::vec2(0.0f), glm::vec2(1.0f)});
    for (Transform* child : rect.transform().children()) {
        GameObject& object = child->gameObject();
        // The object's own flag is enough, because the recursion never gets below an inactive one.
        if (!object.activeSelf()) {
            continue;
        }
        // Objects without a rectangle aren't part of the UI, and neither is anything under them.
        if (auto* childRect = object.GetComponent<RectTransform>()) {
            Gather(*childRect, index);
        }
    }
}

void CanvasLayout::Run(RectTransform& root, const UiRect& safeArea) {
    _nodes.clear();
    Gather(root, -1);
    // Index 0 is the root, which the caller has already sized and positioned, so it is left out
    // here and in FinishLayout.
    for (size_t i = 1; i < _nodes.size(); ++i) {
        _nodes[i].rect->BeginLayout();
    }
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t i = _nodes.size(); i-- > 0;) {
            RectTransform& rect = *_nodes[i].rect;
            rect.SetLayoutSizes(axis, SizesOf(rect.gameObject(), axis));
        }
        for (size_t i = 0; i < _nodes.size(); ++i) {
            Node& node = _nodes[i];
            if (i > 0) {
                Place(node, axis, safeArea);
            }
            // Controllers run when their own rectangle is settled and before any child's turn, so
            // children they drive are ready when Place reaches them.
            for (const auto& component : node.rect->gameObject().components()) {
                auto* controller = dynamic_cast<ILayoutController*>(component.get());
                if (controller != nullptr && component->enabled()) {
                    controller->SetLayoutAlong(axis);
                }
            }
        }
    }
    for (size_t i = 1; i < _nodes.size(); ++i) {
        _nodes[i].rect->FinishLayout();
    }
}

void CanvasLayout::Place(Node& node, int axis, const UiRect& safeArea) {
    RectTransform& rect = *node.rect;
    const Node& parent = _nodes[static_cast<size_t>(node.parent)];
    // A driven rectangle already has its place on this axis; only the pivot and scale below are
    // still needed, for its children.
    if (!rect.drivenAlong(axis)) {
        const UiRect& space = parent.rect->rect();
        float low = space.min[axis];
        float high = space.max()[axis];
        // A zero scale can't be divided by, so the parent's whole space is used then.
        if (rect.fitSafeArea() && parent.canvasScale[axis] != 0.0f) {
            float safeLow = (safeArea.min[axis] - parent.canvasPivot[axis]) / parent.canvasScale[axis];
            float safeHigh = (safeArea.max()[axis] - parent.canvasPivot[axis]) / parent.canvasScale[axis];
            // A negative scale mirrors the axis and turns the two ends round.
            if (safeLow > safeHigh) {
                std::swap(safeLow, safeHigh);
            }
            // Keeps the area inside the parent: safe 10 to 120 in a parent from 0 to 100 gives 10
            // to 100. Clamping the high end against the new low end keeps the size from going
            // negative.
            low = std::clamp(safeLow, low, high);
            high = std::clamp(safeHigh, low, high);
        }
        rect.PlaceFromAnchors(axis, low, high - low);
        for (const auto& component : rect.gameObject().components()) {
            auto* fitter = dynamic_cast<ILayoutSelfController*>(component.get());
            if (fitter != nullptr && component->enabled()) {
                float size = fitter->ControlledSize(axis, rect.layoutSizes(axis));
                // A negative answer leaves the size from the anchors; zero is a real size.
                if (size >= 0) {
                    rect.SetSizeAlong(axis, size);
                }
            }
        }
    }
    float pivotInParent = rect.placedMin(axis) + rect.sizeAlong(axis) * rect.pivot()[axis];
    // With the parent's pivot at 100 and scale 2, a child from 10 with size 40 and pivot 0.5 has
    // its pivot at 30, so at 100 + 2 * 30 = 160 in the canvas.
    node.canvasPivot[axis] = parent.canvasPivot[axis] + parent.canvasScale[axis] * pivotInParent;
    node.canvasScale[axis] = parent.canvasScale[axis] * rect.transform().localScale()[axis];
}

}  // namespace engine
