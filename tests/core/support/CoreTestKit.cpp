#include "tests/core/support/CoreTestKit.h"

#include <algorithm>
#include <thread>

namespace coretest {

size_t RecordingAlerts::Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(shown.begin(), shown.end(), entry));
}

bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

SessionFixture::SessionFixture() {
    core::Loom::DiscardQueued();
    core::SessionState::Clear();
    engine::Log::SetQuiet(true);
}

SessionFixture::~SessionFixture() {
    core::Loom::DiscardQueued();
    core::SessionState::Clear();
    engine::Log::SetQuiet(false);
}

} // namespace coretest
