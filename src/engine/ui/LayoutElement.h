#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides what its object's content wants inside a layout group: any size set to 0 or more replaces the
// content's own (-1 leaves it). With ignoreLayout, layout groups leave the object out and its anchors place it.
class LayoutElement : public Component {
public:
    void Bind(FieldBinder& binder) override;

    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    void SetPreferredSize(glm::vec2 value) {
        _preferredWidth = value.x;
        _preferredHeight = value.y;
    }
    void SetMinSize(glm::vec2 value) {
        _minWidth = value.x;
        _minHeight = value.y;
    }
    void SetFlexible(glm::vec2 value) {
        _flexibleWidth = value.x;
        _flexibleHeight = value.y;
    }

    // Replaces the parts of `sizes` this element sets.
    void Override(int axis, LayoutSizes& sizes) const;

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine
