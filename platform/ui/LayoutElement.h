#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// Sizes set by hand for the layout groups, above what the node's other components say (a negative value leaves
// that size to them). With `ignoreLayout` the groups leave the node where it is.
class LayoutElement : public engine::Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }

    float MinWidth() const override { return minWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int priority) { Set(priority_, priority); }

private:
    template <class T> void Set(T& field, T value) {
        bool changed = field != value;
        field = value;
        if (changed) {
            LayoutInputChanged();
        }
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int priority_ = 1;
};

} // namespace ui
