#pragma once

namespace engine {

// How large an element wants to be along one axis, in canvas units. Flexible is a share of the space left over.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Something that knows its own size: text, an image, a layout group (from its children), a LayoutElement.
// Axis 0 is the width, 1 the height; the height is asked for after the element's width is settled.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes LayoutSizesAlong(int axis) = 0;
};

// Sets the rectangles of its object's children (layout groups). Called top-down, width pass first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutAlong(int axis) = 0;
};

// Sets its own object's size along an axis from what the content wants (content size fitters). Returns a
// negative number to leave the axis alone.
class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual float ControlledSize(int axis, const LayoutSizes& sizes) = 0;
};

}  // namespace engine
