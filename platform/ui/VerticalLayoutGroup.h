#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace ui {

// Children one below the other, from the top.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace ui
