/*
 * Checks that delayed calls made by name run on time, can be cancelled and end with their
 * component.
 */
#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

namespace {

class Host : public engine::Component {};

class DelayedCallsTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Host& host = driver.GetEngine().CreateRoot("Host").AddComponent<Host>();
};

TEST_F(DelayedCallsTests, ByNameTheySurviveStopAllRoutinesAndDieWithTheirComponent) {
    int calls = 0;
    host.Invoke("Spin", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(host.IsInvoking("Spin"));
    // Stops routines only; the named call stays due at 0.5 s.
    host.StopAllRoutines();
    driver.Advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("Spin"));

    host.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++calls; });
    driver.Advance(0.3);
    // Repeats fall at 0.1, 0.2 and 0.3 s, so three calls join the earlier one.
    EXPECT_EQ(calls, 4);
    host.CancelInvoke("Tick");
    driver.Advance(0.3);
    EXPECT_EQ(calls, 4);

    host.Invoke("Late", 0.1f, [&] { ++calls; });
    // The node goes at the end of the next frame, well before the call is due at 0.1 s.
    engine::Destroy(host.GetNode());
    driver.Advance(0.5);
    EXPECT_EQ(calls, 4);
}

} // namespace
