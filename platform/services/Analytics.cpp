/*
 * Counts the runs of an installation in the device settings; asking for the count is enough to
 * count the current run.
 */
#include "platform/services/Analytics.h"

#include "platform/engine/Log.h"
#include "platform/store/Settings.h"

#include <algorithm>
#include <limits>

namespace services {

void DesktopAnalytics::StartSession() {
    if (started_) {
        return;
    }
    started_ = true;
    store::Settings& settings = store::Settings::Instance();
    // A negative stored value is read as 0, so -3 gives session 1; at the largest int the count
    // stays, as adding 1 would overflow.
    int before = std::max(0, settings.GetInt(kSessionCountKey, 0));
    count_ = before == std::numeric_limits<int>::max() ? before : before + 1;
    settings.SetInt(kSessionCountKey, count_);
    engine::Log::Info("Analytics: session " + std::to_string(count_) + " of this installation");
}

int DesktopAnalytics::SessionCount() {
    StartSession();
    return count_;
}

std::unique_ptr<Analytics> Analytics::MakeDesktop() {
    return std::make_unique<DesktopAnalytics>();
}

} // namespace services
