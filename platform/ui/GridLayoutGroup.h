#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling rows (or columns, by the start axis) from the start corner. Without a
// constraint as many columns fit as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    engine::Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(engine::Vec2 size);
    engine::Vec2 Spacing() const { return spacing_; }
    void SetSpacing(engine::Vec2 spacing);
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner corner);
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis);
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint);
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count); // at least 1

protected:
    void Calculate(int axis) override;
    void Arrange(int axis) override;

private:
    int FittingCells(int axis) const;
    void PlaceCells();

    engine::Vec2 cellSize_{100, 100};
    engine::Vec2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace ui
