/*
 * Resizes the node's own rect to the minimum or preferred size that LayoutUtility reports for it,
 * one axis at a time. Mode changes go through SetInput, and AppendInputs lists the values the
 * result depends on.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    SetInput(fit_[0], mode);
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    SetInput(fit_[1], mode);
}

float ContentSizeFitter::Wanted(int axis) const {
    return fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(GetNode(), axis)
                                          : LayoutUtility::GetPreferredSize(GetNode(), axis);
}

void ContentSizeFitter::Fit(int axis) {
    if (fit_[axis] == FitMode::Unconstrained) {
        return;
    }
    engine::RectTransform& rect = Rect();
    // The whole size is read, changed on one axis and written back, so the other axis keeps its
    // value.
    engine::Vec2 size = rect.Size();
    (axis == 0 ? size.x : size.y) = Wanted(axis);
    rect.SetSize(size);
}

void ContentSizeFitter::AppendInputs(LayoutInputs& inputs) const {
    engine::Vec2 size = Rect().Size();
    inputs.Add(size.x);
    inputs.Add(size.y);
    for (int axis = 0; axis < 2; ++axis) {
        if (fit_[axis] != FitMode::Unconstrained) {
            inputs.Add(Wanted(axis));
        }
    }
}

} // namespace ui
