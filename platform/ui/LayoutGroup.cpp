/*
 * Holds what the layout groups share: collecting the children to place, keeping the group's asked
 * sizes, turning the alignment into an offset and writing a child's rectangle. Measuring and
 * placing proper are left to Calculate and Arrange, which derived groups supply. The horizontal
 * calculation has to come first, since it gathers the child list that the vertical one reuses.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace ui {

void LayoutGroup::SetPadding(RectOffset padding) {
    // AppendInputs does not record the padding or the alignment, so the dirty flag set by SetInput
    // is what gets a change of either laid out.
    SetInput(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetInput(childAlignment_, alignment);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Node* child = node.Child(i);
        if (child->IsAlive() && child->ActiveSelf() && !LayoutUtility::IgnoresLayout(*child)) {
            rectChildren_.push_back(child);
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    Calculate(0);
}

void LayoutGroup::CalculateLayoutInputVertical() {
    Calculate(1);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    bool same = totalMin_[axis] == min && totalPreferred_[axis] == preferred && totalFlexible_[axis] == flexible;
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
    // The totals are what the group asks of the layout above it.
    if (!same) {
        // Signalled only on a real change, so that recalculating to the same totals does not make
        // the layouts above look again.
        LayoutInputChanged();
    }
}

float LayoutGroup::SizeOn(int axis) const {
    engine::Vec2 size = Rect().Size();
    return axis == 0 ? size.x : size.y;
}

float LayoutGroup::AlignmentOn(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : FractionFromTop(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    // With a size of 200, padding of 10 on both sides, content of 100 and a fraction of 0.5, the
    // surplus is 80 and the start 50. Content that is too large gives a negative surplus and may
    // start before the padding.
    float surplus = SizeOn(axis) - (requiredWithoutPadding + PaddingOn(axis));
    return PaddingStart(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(engine::Node& child, int axis, float position, std::optional<float> size) {
    engine::RectTransform& rect = child.Rect();
    // With both anchors on one point the size delta is the child's actual size, which the
    // arithmetic below relies on.
    rect.SetAnchors({0, 1}, {0, 1});
    engine::Vec2 sizeDelta = rect.SizeDelta();
    if (size) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = *size;
        rect.SetSizeDelta(sizeDelta);
    }
    engine::Vec2 anchored = rect.AnchoredPosition();
    engine::Vec2 pivot = rect.Pivot();
    if (axis == 0) {
        anchored.x = position + sizeDelta.x * pivot.x;
    } else {
        // The y axis points up while positions count down from the top: position 10, height 40 and
        // pivot 0.5 give -30.
        anchored.y = -position - sizeDelta.y * (1 - pivot.y);
    }
    rect.SetAnchoredPosition(anchored);
}

void LayoutGroup::AppendInputs(LayoutInputs& inputs) const {
    engine::Vec2 size = Rect().Size();
    inputs.Add(size.x);
    inputs.Add(size.y);
    const engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Node* child = node.Child(i);
        // The identity is recorded even for an inactive child, so reordering or replacing children
        // makes the record differ.
        inputs.Add(static_cast<const void*>(child));
        inputs.Add(child->ActiveSelf());
        if (!child->ActiveSelf()) {
            continue;
        }
        bool ignored = LayoutUtility::IgnoresLayout(*child);
        inputs.Add(ignored);
        if (ignored) {
            continue;
        }
        const engine::RectTransform& rect = child->Rect();
        for (float value : {rect.SizeDelta().x, rect.SizeDelta().y, rect.Pivot().x, rect.Pivot().y}) {
            inputs.Add(value);
        }
        // Where the group put the child: a child moved by anyone else while the group was looking at its children
        // (taken out and put back, say) is placed again.
        for (float value : {rect.AnchoredPosition().x, rect.AnchoredPosition().y, rect.AnchorMin().x,
                            rect.AnchorMin().y, rect.AnchorMax().x, rect.AnchorMax().y}) {
            inputs.Add(value);
        }
        for (int axis = 0; axis < 2; ++axis) {
            inputs.Add(LayoutUtility::GetMinSize(*child, axis));
            inputs.Add(LayoutUtility::GetPreferredSize(*child, axis));
            inputs.Add(LayoutUtility::GetFlexibleSize(*child, axis));
        }
    }
}

} // namespace ui
