#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ui {

// Children in a row (horizontal) or a column (vertical, from the top) with spacing between them. With
// `childControlWidth`/`Height` the group sizes its children from their asked sizes (minimum, then preferred, then
// a share of the rest by flexibility); otherwise children keep their sizes. `childForceExpand` gives every child
// a flexibility of at least 1, so that they share the free space. All four are off by default: children keep
// their sizes and are stacked.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool on);
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool on);
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on);
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    void Calculate(int axis) override;
    void Arrange(int axis) override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const engine::Node& child, int axis) const;
    // The axis across the row or column (y for a row, x for a column).
    bool IsCrossAxis(int axis) const { return vertical_ != (axis == 1); }

    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
};

} // namespace ui
