/*
 * Shared arithmetic of the layout groups: it gathers the children to place, finds where their
 * block starts, and turns offsets from the left or top edge into the local space of the group's
 * rectangle, where y points up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Bind(FieldBinder& binder) {
    binder.Field("left", left);
    binder.Field("right", right);
    binder.Field("top", top);
    binder.Field("bottom", bottom);
}

void LayoutGroup::Bind(FieldBinder& binder) {
    binder.Field("_padding", _padding);
    binder.Field("_childAlignment", _childAlignment);
}

void LayoutGroup::Awake() {
    _rect = &RectTransform::Of(gameObject());
}

RectTransform& LayoutGroup::rectTransform() {
    if (_rect == nullptr) {
        _rect = &RectTransform::Of(gameObject());
    }
    return *_rect;
}

const std::vector<RectTransform*>& LayoutGroup::children() {
    CanvasLayout::LayoutChildren(transform(), _children);
    return _children;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) {
    // Size 300, padding 10 + 10 and content 200 leave 80 spare; a fraction of 0.5 starts the
    // content at 10 + 40 = 50. Content that is too long makes the surplus negative and overflows
    // by the same fraction.
    float surplus = rectTransform().rect().size[axis] - (requiredSpace + _padding.along(axis));
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    const UiRect& space = rectTransform().rect();
    // PlaceDriven wants the lower edge: with the top at 100, position 10 and size 30 give 60.
    float min = axis == 0 ? space.min.x + position : space.max().y - position - size;
    child.PlaceDriven(axis, min, size);
}

}  // namespace engine
