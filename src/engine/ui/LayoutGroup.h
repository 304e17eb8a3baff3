#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FieldBinder;
class RectTransform;

// Space kept free inside a layout group's rectangle, canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Bind(FieldBinder& binder);
    float along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

// Places its object's children (active ones with a RectTransform that don't ignore layout) instead of their
// anchors, and wants the size they need. Positions along the height are measured from the top edge, as rows
// are read.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;

    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& value) { _padding = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }

protected:
    RectTransform& rectTransform();
    const std::vector<RectTransform*>& children();
    // Where content of `requiredSpace` (padding excluded) starts, from the left or top edge, per the alignment.
    float StartOffset(int axis, float requiredSpace);
    // Places `child` `position` from the left (or top) edge, `size` long.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    float AlignmentAlong(int axis) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    RectTransform* _rect = nullptr;
    std::vector<RectTransform*> _children;
};

}  // namespace engine
