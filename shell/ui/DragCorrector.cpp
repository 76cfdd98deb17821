/*
 * Sets the global drag threshold once from the screen density; a basePPI that cannot be divided by
 * leaves it unchanged.
 */
#include "shell/ui/DragCorrector.h"

#include "platform/engine/Log.h"
#include "platform/store/Device.h"
#include "platform/ui/EventSystem.h"

namespace shell {

void DragCorrector::Start() {
    if (basePPI <= 0) {
        engine::Log::Error("DragCorrector on " + Path() + ": basePPI must be above 0; the drag threshold stays");
        return;
    }
    auto dpi = static_cast<int>(store::Device::Dpi());
    // Multiplying first keeps the precision: at 300 dpi, 6 * 300 / 210 gives 8, while 300 / 210
    // first would give 1 and so 6.
    dragTH_ = baseTH * dpi / basePPI;
    ui::EventSystem::Current().SetDragThreshold(static_cast<float>(dragTH_));
}

} // namespace shell
