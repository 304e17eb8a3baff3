#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "engine/data/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
inline std::span<const EnumName> EnumNames(GridCorner) {
    static constexpr EnumName names[] = {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
    return names;
}

enum class GridAxis { Horizontal, Vertical };
inline std::span<const EnumName> EnumNames(GridAxis) {
    static constexpr EnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}};
    return names;
}

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
inline std::span<const EnumName> EnumNames(GridConstraint) {
    static constexpr EnumName names[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
    return names;
}

// Children in cells of one size: rows filled first from the start corner (or columns, with a vertical start
// axis), as many per row as fit the width unless a column or row count is fixed. The block of cells is placed
// inside the padding by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    void Bind(FieldBinder& binder) override;

    LayoutSizes LayoutSizesAlong(int axis) override;
    void SetLayoutAlong(int axis) override;

    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 value) { _cellSize = value; }
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 value) { _spacing = value; }
    void SetStartCorner(GridCorner value) { _startCorner = value; }
    void SetStartAxis(GridAxis value) { _startAxis = value; }
    void SetConstraint(GridConstraint constraint, int32_t count) {
        _constraint = constraint;
        _constraintCount = count;
    }

private:
    // Cells that fit along an axis of the current rectangle (at least one).
    int FittingCells(int axis);

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int32_t _constraintCount = 2;
};

}  // namespace engine
