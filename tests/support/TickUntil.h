#pragma once

#include "platform/testing/TestDriver.h"

#include <chrono>
#include <functional>

namespace testsupport {

// Ticks the engine (one frame, then a short pause for the network threads) until the condition holds or the
// time is up; returns whether it holds. A guard against hanging, not a measure of speed. The engine's clock runs
// ahead of the wall clock only as far as keeps it short of an awaited reply's deadline until the timeout: a reply
// the condition waits for is given up only when it is truly that late, however slow the machine.
bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace testsupport
