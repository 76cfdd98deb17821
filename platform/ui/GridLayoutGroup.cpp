/*
 * Places children in cells of one size, in two stages: Calculate reports the totals for an axis,
 * and Arrange then positions the children. Without a constraint the number of columns follows from
 * the group's width, so the vertical Calculate and the placing need the width to be set first.
 * That is why the cells of both axes are written in the vertical step.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines. A divisor of 0 or less
    // gives 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}
float On(engine::Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void GridLayoutGroup::SetCellSize(engine::Vec2 size) {
    SetInput(cellSize_, size);
}

void GridLayoutGroup::SetSpacing(engine::Vec2 spacing) {
    SetInput(spacing_, spacing);
}

void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    SetInput(startCorner_, corner);
}

void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    SetInput(startAxis_, axis);
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    SetInput(constraint_, constraint);
}

void GridLayoutGroup::SetConstraintCount(int count) {
    SetInput(constraintCount_, std::max(1, count));
}

// How many cells fit across the group's rectangle along the axis (at least one).
int GridLayoutGroup::FittingCells(int axis) const {
    float step = On(cellSize_, axis) + On(spacing_, axis);
    if (step <= 0) {
        return std::numeric_limits<int>::max();
    }
    // n cells have n - 1 gaps, so one spacing is added before dividing by the step, and the small
    // margin keeps an exact fit from being lost to rounding. A width of 320 without padding, with
    // cells of 100 and spacing 10, gives 330.001 / 110, so 3 columns.
    float room = SizeOn(axis) - PaddingOn(axis) + On(spacing_, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::Calculate(int axis) {
    int count = static_cast<int>(RectChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint_ == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = constraintCount_;
        } else if (constraint_ == GridConstraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, constraintCount_);
        } else {
            // Without a constraint the group can go down to one column but prefers a nearly square
            // grid: 10 children ask for ceil(3.16) = 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (constraint_ == GridConstraint::FixedColumnCount) {
            minCells = CeilDiv(count, constraintCount_);
        } else if (constraint_ == GridConstraint::FixedRowCount) {
            minCells = constraintCount_;
        } else {
            // Reads the group's current width, so the row count is right only after the horizontal
            // step has set it.
            minCells = CeilDiv(count, FittingCells(0));
        }
        preferredCells = minCells;
    }
    float step = On(cellSize_, axis) + On(spacing_, axis);
    float padding = PaddingOn(axis);
    // Each step includes a spacing, one more than there are gaps, so one is taken off: 3 cells of
    // 100 with spacing 10 need 330 - 10 = 320 plus padding.
    float min = padding + step * static_cast<float>(minCells) - On(spacing_, axis);
    float preferred = padding + step * static_cast<float>(preferredCells) - On(spacing_, axis);
    SetTotals(axis, min, std::max(min, preferred), -1);
}

void GridLayoutGroup::Arrange(int axis) {
    // Cells are placed once the widths are known, in the vertical step.
    if (axis == 1) {
        PlaceCells();
    }
}

void GridLayoutGroup::PlaceCells() {
    int count = static_cast<int>(RectChildren().size());
    // Past this point count is at least 1. The clamps below rely on it, as std::clamp is undefined
    // when the upper bound is under the lower.
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    bool byRows = startAxis_ == GridAxis::Horizontal;
    int perLine = byRows ? columns : rows;
    // Limits the block to the cells the children can occupy, so that alignment moves the filled
    // part and not empty columns or rows. With 2 children filling rows of 5 columns, usedColumns
    // is 2.
    int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);

    engine::Vec2 required{static_cast<float>(usedColumns) * cellSize_.x +
                              static_cast<float>(usedColumns - 1) * spacing_.x,
                          static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    engine::Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
    bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // Filling by rows with 3 per line, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1;
        // filling by columns swaps the two.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Starting from the right or the bottom mirrors the index inside the used block: of 3 used
        // columns, column 0 becomes 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        engine::Node& child = *RectChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

} // namespace ui
