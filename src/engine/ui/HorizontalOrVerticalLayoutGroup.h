#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. Along each axis the group either leaves the children's own
// sizes (the default) or controls them: then they get their preferred sizes, shrunk towards their minimum
// sizes when space is short, and grow by their flexible shares (force expand counts every child flexible) into
// spare space. Across the row, controlled children fill the inner space up to their preferred size (all of it
// if flexible); what isn't filled is distributed by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Bind(FieldBinder& binder) override;

    LayoutSizes LayoutSizesAlong(int axis) override;
    void SetLayoutAlong(int axis) override;

    float spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    void SetChildControl(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
    }
    void SetReverseArrangement(bool value) { _reverseArrangement = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }

    bool _vertical;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _reverseArrangement = false;
};

}  // namespace engine
