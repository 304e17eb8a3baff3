#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
inline std::span<const EnumName> EnumNames(FitMode) {
    static constexpr EnumName names[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
    return names;
}

// Sizes its own rectangle along the chosen axes to what its content wants (a text, a layout group's children).
// The pivot stays in place, so a fitter with its pivot at the top grows downwards. Axes left Unconstrained keep
// their anchors' size.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    void Bind(FieldBinder& binder) override;

    FitMode horizontalFit() const { return _horizontalFit; }
    FitMode verticalFit() const { return _verticalFit; }
    void SetHorizontalFit(FitMode value) { _horizontalFit = value; }
    void SetVerticalFit(FitMode value) { _verticalFit = value; }

    float ControlledSize(int axis, const LayoutSizes& sizes) override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
