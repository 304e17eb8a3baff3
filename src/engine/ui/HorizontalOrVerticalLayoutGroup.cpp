/*
 * Lays children out in a single row or column. For either axis, ChildSizes gives each child's
 * minimum, preferred and flexible size; LayoutSizesAlong combines them into the group's own, and
 * SetLayoutAlong measures again and shares out the actual size. Along the row or column the
 * children's sizes add up, while across it the largest counts and each child is placed by itself.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Bind(FieldBinder& binder) {
    LayoutGroup::Bind(binder);
    binder.Field("_spacing", _spacing);
    binder.Field("_childControlWidth", _childControlWidth);
    binder.Field("_childControlHeight", _childControlHeight);
    binder.Field("_childForceExpandWidth", _childForceExpandWidth);
    binder.Field("_childForceExpandHeight", _childForceExpandHeight);
    binder.Field("_reverseArrangement", _reverseArrangement);
}

// Both passes take child sizes from here, so the group is measured and arranged by the same
// numbers.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (!controls(axis)) {
        // Uncontrolled children keep their own size, whatever their parent's.
        sizes.min = sizes.preferred = child.NaturalSize(axis, 0);
        return sizes;
    }
    sizes = child.layoutSizes(axis);
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (expands(axis)) {
        // Forced expansion gives a child at least one share of the spare room; a larger share of
        // its own stands.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::LayoutSizesAlong(int axis) {
    const float pad = padding().along(axis);
    LayoutSizes total{pad, pad, 0};
    // True for the axis the children don't follow: the width of a vertical group, the height of a
    // horizontal one.
    const bool across = _vertical != (axis == 1);
    const auto& list = children();
    for (RectTransform* child : list) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    if (!across && !list.empty()) {
        // The loop added a spacing for each child, but three children have only two gaps.
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlong(int axis) {
    const LayoutSizes total = LayoutSizesAlong(axis);
    const float size = rectTransform().rect().size[axis];
    const bool across = _vertical != (axis == 1);
    const float alignment = AlignmentAlong(axis);
    const std::vector<RectTransform*>& list = children();
    const size_t count = list.size();
    // Reversal changes only the order of placing; the sums are the same either way.
    auto childAt = [&](size_t i) -> RectTransform& { return *list[_reverseArrangement ? count - 1 - i : i]; };
    if (across) {
        const float inner = size - padding().along(axis);
        for (RectTransform* child : list) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // With 200 inside the padding, a child preferring 80 gets 80, or 200 if flexible. One
            // whose minimum is 250 gets 250 and runs over.
            float space = std::max(sizes.min, std::min(inner, sizes.flexible > 0 ? size : sizes.preferred));
            float start = StartOffset(axis, space);
            if (controls(axis)) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                float own = sizes.preferred;
                SetChildAlongAxis(*child, axis, start + (space - own) * alignment, own);
            }
        }
        return;
    }
    float position = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // Nobody takes the surplus, so the whole block is aligned within it. The padding is
            // taken off because StartOffset is given the size of the content alone.
            position = StartOffset(axis, total.preferred - padding().along(axis));
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    float towardsPreferred = 0;
    // How far children grow from minimum to preferred: a size of 150 between totals of 100 and 300
    // gives 0.25. Equal totals are skipped, as they would divide by zero.
    if (total.min != total.preferred) {
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        LayoutSizes sizes = ChildSizes(child, axis);
        // At 0.25 a child with minimum 40 and preferred 80 gets 50. Below the total minimum the
        // factor is 0, so children keep their minimum and run past the end. Flexible shares add to
        // this only when there is a surplus.
        float childSize = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
        if (controls(axis)) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float own = sizes.preferred;
            SetChildAlongAxis(child, axis, position + (childSize - own) * alignment, own);
        }
        position += childSize + _spacing;
    }
}

}  // namespace engine
