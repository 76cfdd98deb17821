#pragma once

namespace ui {

// What a component tells the layout about the size it wants along each axis. A negative value means "no say";
// among the components of one node, the highest priority with a say wins and, at equal priority, the largest
// value. The layout pass asks for the horizontal values first, then (after widths are set) the vertical ones.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace ui
