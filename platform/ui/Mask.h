#pragma once

#include "platform/engine/Component.h"

namespace ui {

// Clips the drawing and the hit testing of its node's subtree to the node's rectangle. The node's own graphic
// is drawn unless `showMaskGraphic` is off; it still catches rays either way.
class Mask : public engine::Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace ui
