#pragma once

#include "platform/engine/Component.h"

namespace shell {

// Scales the event system's drag threshold with the screen density, at its first frame:
// baseTH × dpi / basePPI pixels, in whole numbers (6 px at 210 dpi, 12 px at 420 dpi).
class DragCorrector : public engine::Component {
public:
    int basePPI = 210;
    int baseTH = 6;

    int dragTH() const { return dragTH_; }

protected:
    void Start() override;

private:
    int dragTH_ = 0;
};

} // namespace shell
