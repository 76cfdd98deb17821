#pragma once

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/TextAnchor.h"

#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their children: the live children that do not ignore the layout, in child order.
// Positions along an axis are measured from the left (x) or from the top (y) of the group's rectangle; children
// are anchored to the group's upper-left corner. A group is also a layout element: its asked sizes are its
// children's together with the padding.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }
    bool ControlsChildren() const override { return true; }
    void AppendInputs(LayoutInputs& inputs) const override;

protected:
    LayoutGroup() = default;

    virtual void Calculate(int axis) = 0;
    virtual void Arrange(int axis) = 0;

    const std::vector<engine::Node*>& RectChildren() const { return rectChildren_; }
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    void SetTotals(int axis, float min, float preferred, float flexible);

    float PaddingOn(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    }
    float PaddingStart(int axis) const { return static_cast<float>(axis == 0 ? padding_.left : padding_.top); }
    float SizeOn(int axis) const;
    float AlignmentOn(int axis) const;
    // Where content of the given size (padding not included) starts, aligned in the group's rectangle.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    // Places a child at `position` along the axis, and sizes it there when `size` is given.
    static void SetChildAlongAxis(engine::Node& child, int axis, float position, std::optional<float> size);

private:
    void CollectChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<engine::Node*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace ui
