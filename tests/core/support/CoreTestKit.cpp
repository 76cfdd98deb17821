/*
 * Implements the shared test helpers; the fixture brackets each test with the same cleanup of
 * static session state.
 */
#include "tests/core/support/CoreTestKit.h"

#include "tests/support/TickUntil.h"

#include <algorithm>

namespace coretest {

size_t RecordingAlerts::Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(shown.begin(), shown.end(), entry));
}

bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return testsupport::TickUntil(driver, condition, timeout);
}

SessionFixture::SessionFixture() {
    core::Loom::DiscardQueued();
    core::SessionState::Clear();
    engine::Log::SetQuiet(true);
}

SessionFixture::~SessionFixture() {
    // The body runs before the members are destroyed, so queued work and subscriptions go while
    // the engine still exists.
    core::Loom::DiscardQueued();
    core::SessionState::Clear();
    engine::Log::SetQuiet(false);
}

} // namespace coretest
