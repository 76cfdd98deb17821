#pragma once

#include "platform/ui/LayoutController.h"

namespace ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own node to what the node's layout elements ask for (a text's preferred size, a layout group's total),
// on each axis that is not unconstrained.
class ContentSizeFitter : public LayoutController {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsChildren() const override { return false; }
    void AppendInputs(LayoutInputs& inputs) const override;

private:
    float Wanted(int axis) const;
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace ui
