/*
 * Measures and places children in a grid of equal cells, one axis at a time. LayoutSizesAlong
 * turns the child count and the constraint into a number of cells and then a length;
 * SetLayoutAlong works out columns and rows afresh and puts each child in its cell. With a
 * flexible constraint both depend on the rectangle's current size, so the width has to be settled
 * before heights are measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Lines needed for `a` items at `b` per line: 7 items by 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

void GridLayoutGroup::Bind(FieldBinder& binder) {
    LayoutGroup::Bind(binder);
    binder.Field("_cellSize", _cellSize);
    binder.Field("_spacing", _spacing);
    binder.Field("_startCorner", _startCorner);
    binder.Field("_startAxis", _startAxis);
    binder.Field("_constraint", _constraint);
    binder.Field("_constraintCount", _constraintCount);
    // Only loaded values are raised to 1 here. SetConstraint stores its count as given, so the
    // layout code applies the minimum again.
    if (binder.loading()) {
        _constraintCount = std::max(1, _constraintCount);
    }
}

// n cells have n - 1 spacings between them, so one spacing is added before dividing: 320 inside
// the padding with cells of 100 and spacing 10 gives 330 / 110 = 3.
int GridLayoutGroup::FittingCells(int axis) {
    float inner = rectTransform().rect().size[axis] - padding().along(axis);
    // A hair of tolerance: a width made for exactly n cells holds n, not n - 1.
    int cells = static_cast<int>(std::floor((inner + _spacing[axis] + 0.001f) / (_cellSize[axis] + _spacing[axis])));
    return std::max(1, cells);
}

LayoutSizes GridLayoutGroup::LayoutSizesAlong(int axis) {
    const int count = static_cast<int>(children().size());
    const int fixed = std::max(1, _constraintCount);
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (_constraint == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (_constraint == GridConstraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, fixed);
        } else {
            // Prefers a roughly square block: 10 children ask for 4 columns, while the minimum
            // stays at one.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (_constraint == GridConstraint::FixedColumnCount) {
            minCells = CeilDiv(count, fixed);
        } else if (_constraint == GridConstraint::FixedRowCount) {
            minCells = fixed;
        } else {
            // The rows follow from the columns that fit the present width, so a stale width gives
            // a wrong height.
            minCells = CeilDiv(count, FittingCells(0));
        }
        preferredCells = minCells;
    }
    // The last cell has no spacing after it: 3 cells of 100 with spacing 10 and padding 20 take 20
    // + 330 - 10 = 340.
    auto span = [&](int cells) {
        cells = std::max(cells, 1);
        return padding().along(axis) + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cells) - _spacing[axis];
    };
    LayoutSizes sizes;
    sizes.min = count > 0 ? span(minCells) : padding().along(axis);
    sizes.preferred = std::max(sizes.min, count > 0 ? span(preferredCells) : padding().along(axis));
    return sizes;
}

void GridLayoutGroup::SetLayoutAlong(int axis) {
    const auto& list = children();
    const int count = static_cast<int>(list.size());
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, _constraintCount);
        rows = CeilDiv(count, columns);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, _constraintCount);
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    const bool rowsFirst = _startAxis == GridAxis::Horizontal;
    // Children per filled line: a row when filling rows first, otherwise a column.
    const int perLine = rowsFirst ? columns : rows;
    // Trimmed to the cells the children reach, so the alignment moves the filled block and not
    // empty cells: 2 children where 5 columns fit use 2 columns.
    const int usedColumns = rowsFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = rowsFirst ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const glm::vec2 required{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                             usedRows * _cellSize.y + (usedRows - 1) * _spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per line and rows first, child 4 lands in column 1 of row 1, counting from 0.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrored within the used columns: of 3, column 0 becomes 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        // The height isn't settled during the width pass: columns are placed again with the rows.
        SetChildAlongAxis(*list[static_cast<size_t>(i)], 0, start.x + (_cellSize.x + _spacing.x) * column, _cellSize.x);
        if (axis == 1) {
            SetChildAlongAxis(*list[static_cast<size_t>(i)], 1, start.y + (_cellSize.y + _spacing.y) * row,
                              _cellSize.y);
        }
    }
}

}  // namespace engine
