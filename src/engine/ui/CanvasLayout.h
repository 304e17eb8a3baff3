#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

// One layout pass over a canvas. Widths are settled for the whole tree before heights, so a text's height can
// follow the width it was given: per axis, the sizes content wants are gathered bottom-up, then rectangles are
// placed top-down (anchors, the safe area, content size fitters, layout groups placing their children).
// Finally every object's Transform is written.
class CanvasLayout {
public:
    // `root` is the canvas's rectangle, already sized; `safeArea` is in the root's local space.
    void Run(RectTransform& root, const UiRect& safeArea);

    // What an object's layout components want along an axis (LayoutElement values override the others).
    static LayoutSizes SizesOf(GameObject& object, int axis);
    // Children of `parent` that layout groups arrange: active, with a RectTransform, not ignoring layout.
    static void LayoutChildren(Transform& parent, std::vector<RectTransform*>& children);

private:
    struct Node {
        RectTransform* rect;
        int parent;
        // Where its pivot lies in the canvas's space and how much its units are scaled, per axis.
        glm::vec2 canvasPivot;
        glm::vec2 canvasScale;
    };

    void Gather(RectTransform& rect, int parent);
    void Place(Node& node, int axis, const UiRect& safeArea);

    std::vector<Node> _nodes;
};

}  // namespace engine
