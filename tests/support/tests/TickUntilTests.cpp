#include "platform/engine/Time.h"
#include "tests/support/TickUntil.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using testsupport::TickUntil;

// A wait that runs to its timeout, as one for a reply that a loaded machine is slow to deliver: the engine's clock
// stays short of the connection's 30 s reply deadline all along, so the reply is not given up before the wait is.
TEST(TickUntilTests, AWaitToItsTimeoutKeepsTheEngineShortOfTheReplyDeadline) {
    engine::TestDriver driver;
    const double start = engine::Time::GameTime();
    EXPECT_FALSE(TickUntil(driver, [] { return false; }, std::chrono::seconds(3)));
    EXPECT_GT(engine::Time::GameTime(), start) << "the engine ran";
    EXPECT_LT(engine::Time::GameTime() - start, 30.0);
}

// What waits on the engine's own clock (a tween, a delayed call) still gets its seconds at frame speed, within the
// wait's timeout; a condition that holds at once runs no frame.
TEST(TickUntilTests, EngineTimeConditionsAreMetAndAMetConditionRunsNoFrame) {
    engine::TestDriver driver;
    const double start = engine::Time::GameTime();
    EXPECT_TRUE(TickUntil(driver, [&] { return engine::Time::GameTime() - start >= 8.0; }));
    const double reached = engine::Time::GameTime();
    EXPECT_TRUE(TickUntil(driver, [] { return true; }));
    EXPECT_EQ(engine::Time::GameTime(), reached);
}

} // namespace
