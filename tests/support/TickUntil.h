#pragma once

#include "platform/testing/TestDriver.h"

#include <chrono>
#include <functional>

namespace testsupport {

// Ticks the engine (one frame, then a short pause for the network threads) until the condition holds or the
// time is up; returns whether it holds. A guard against hanging, not a measure of speed.
bool TickUntil(engine::TestDriver& driver, const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace testsupport
