/*
 * Scales the event system's current drag threshold by the screen density, once.
 */
#include "shell/ui/DragThresholdUtil.h"

#include "platform/store/Device.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace shell {

void DragThresholdUtil::Start() {
    ui::EventSystem& events = ui::EventSystem::Current();
    auto threshold = static_cast<int>(events.DragThreshold());
    auto scaled = static_cast<int>(store::Device::Dpi() * static_cast<float>(threshold) / kBaseDpi);
    // At 120 dpi a threshold of 10 scales to 7, and the larger value, 10, is kept.
    events.SetDragThreshold(static_cast<float>(std::max(threshold, scaled)));
}

} // namespace shell
