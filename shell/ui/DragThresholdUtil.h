#pragma once

#include "platform/engine/Component.h"

namespace shell {

// At its first frame raises the event system's drag threshold t to dpi × t / 160 on screens denser than
// 160 dpi (10 px becomes 30 px at 480 dpi); it never lowers it.
class DragThresholdUtil : public engine::Component {
public:
    static constexpr float kBaseDpi = 160.0f;

protected:
    void Start() override;
};

} // namespace shell
