#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace ui {

// Sizes set by hand for the layout groups, above what the node's other components say (a negative value leaves
// that size to them). With `ignoreLayout` the groups leave the node where it is.
class LayoutElement : public engine::Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }

    float MinWidth() const override { return minWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int priority) { priority_ = priority; }

private:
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
