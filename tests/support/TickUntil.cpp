#include "tests/support/TickUntil.h"

#include <algorithm>
#include <thread>

namespace testsupport {
namespace {

using Seconds = std::chrono::duration<double>;

// The connection gives up an awaited reply after 30 s on the engine's clock (its default reply deadline). A wait
// lets the engine's clock run ahead of the wall clock only so far that, up to the wait's own timeout, it stays
// short of that deadline by this margin; a longer wait keeps it with the wall clock.
constexpr Seconds kReplyDeadline = std::chrono::seconds(30);
constexpr Seconds kMargin = std::chrono::seconds(5);

} // namespace

bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + timeout;
    const Seconds lead = std::max(Seconds(0), kReplyDeadline - kMargin - Seconds(timeout));
    Seconds engineTime{0};
    while (!condition()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) {
            return false;
        }
        if (engineTime < Seconds(now - start) + lead) {
            driver.Frames(1);
            engineTime += Seconds(driver.FrameSeconds());
        }
        // A short pause for the network threads, also while the engine waits for the wall clock to catch up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testsupport
