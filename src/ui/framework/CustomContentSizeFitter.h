#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/ILayoutElement.h"

namespace clamber {

enum class EFitMode { Unconstrained, MinSize, PreferredSize };
inline std::span<const engine::EnumName> EnumNames(EFitMode) {
    static constexpr engine::EnumName names[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
    return names;
}

// A content size fitter that leaves room around its content: a fitted axis gets the content's preferred size
// plus `offset` (in both fitted modes, so a panel never shrinks below what its text wants).
class CustomContentSizeFitter : public engine::Component, public engine::ILayoutSelfController {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetHorizontalFit(EFitMode value) { m_HorizontalFit = value; }
    void SetVerticalFit(EFitMode value) { m_VerticalFit = value; }
    void SetOffset(float value) { offset = value; }

    float ControlledSize(int axis, const engine::LayoutSizes& sizes) override;

private:
    EFitMode m_HorizontalFit = EFitMode::Unconstrained;
    EFitMode m_VerticalFit = EFitMode::Unconstrained;
    // Layout units added to the fitted size.
    float offset = 200;
};

}  // namespace clamber
