/*
 * Measures and places a row or a column with the same code for both axes: along the main axis
 * children are added up, across it the largest one decides. Calculate has to run before Arrange on
 * an axis, because Arrange shares out the space from the totals stored there. Both take a child's
 * sizes from SizesOf, which keeps the totals and the placing in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

namespace ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    SetInput(spacing_, spacing);
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    SetInput(controlSize_[0], on);
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    SetInput(controlSize_[1], on);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    SetInput(forceExpand_[0], on);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    SetInput(forceExpand_[1], on);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const engine::Node& child,
                                                                                     int axis) const {
    ChildSizes sizes{};
    if (controlSize_[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // A child the group does not size has its own size as both minimum and preferred, so its
        // slot never shrinks below it. Forced expansion can still widen the slot, and the child is
        // then aligned inside it.
        float own = axis == 0 ? child.Rect().SizeDelta().x : child.Rect().SizeDelta().y;
        sizes = {own, own, 0};
    }
    if (forceExpand_[axis]) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::Calculate(int axis) {
    float padding = PaddingOn(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    bool cross = IsCrossAxis(axis);
    for (const engine::Node* child : RectChildren()) {
        ChildSizes sizes = SizesOf(*child, axis);
        if (cross) {
            // Padding is added to each child's size before comparing, since the totals already
            // start from the padding.
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a spacing per child, one more than there are gaps: children of 50 and 70 with
    // spacing 10 add up to 140, and 130 is right. An empty group has none to give back.
    if (!cross && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    float size = SizeOn(axis);
    float alignment = AlignmentOn(axis);
    bool control = controlSize_[axis];
    if (IsCrossAxis(axis)) {
        float inner = size - PaddingOn(axis);
        for (engine::Node* child : RectChildren()) {
            ChildSizes sizes = SizesOf(*child, axis);
            float most = sizes.flexible > 0 ? size : sizes.preferred;
            // A flexible child fills the inner size, another stops at its preferred size, and
            // neither goes below its minimum, even if it then overflows. With an inner size of
            // 100, a minimum of 20 and a preferred size of 60, the slot is 60, or 100 when
            // flexible.
            float space = inner < sizes.min ? sizes.min : std::min(inner, most);
            float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                float own = axis == 0 ? child->Rect().SizeDelta().x : child->Rect().SizeDelta().y;
                // The child keeps its size and is only moved within the slot: a child of 60 in a
                // slot of 100 at alignment 0.5 shifts by 20.
                SetChildAlongAxis(*child, axis, start + (space - own) * alignment, std::nullopt);
            }
        }
        return;
    }

    float position = PaddingStart(axis);
    float perFlexible = 0;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // With no flexible child the surplus moves the whole block by the alignment; otherwise it
        // is divided by flexibility. A surplus of 90 over flexibilities 1 and 2 gives 30 and 60.
        // The padding is subtracted because the preferred total includes it.
        if (TotalFlexible(axis) == 0) {
            position = StartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
        } else {
            perFlexible = surplus / TotalFlexible(axis);
        }
    }
    // Below the preferred total, children shrink from preferred towards minimum together.
    float towardsPreferred = 1;
    // Equal totals would make the division 0 / 0 or worse, hence the check. With totals of 100 and
    // 200 and a size of 150 the factor is 0.5, so a child of 40 to 80 gets 60. Under the minimum
    // total the factor stays 0 and the children overflow.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        towardsPreferred = engine::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (engine::Node* child : RectChildren()) {
        ChildSizes sizes = SizesOf(*child, axis);
        float childSize = engine::Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->Rect().SizeDelta().x : child->Rect().SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment, std::nullopt);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // pull the next ones closer.
        position += childSize + spacing_;
    }
}

} // namespace ui
