#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace ui
