#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <cstdint>

namespace shell {

enum class LayoutKind : int32_t { HORIZONTAL = 0, VERTICAL = 1, GRID = 2 };

// Lets a list be laid out once: after the first layout pass it switches off the layout group that
// `layoutType` names (and the content-size fitter when asked), so later changes cost no layout.
class AutoHideLayout : public engine::Component {
public:
    LayoutKind layoutType = LayoutKind::VERTICAL;
    bool isHideContentSizeFitter = false;

protected:
    void Start() override;

private:
    engine::Routine HideAfterFirstLayout();
};

} // namespace shell
