/*
 * Checks when a delayed call fires and what stops it. Each test schedules callbacks on an owner
 * node, moves time forward through the driver, and reads the order in which the callbacks wrote
 * their names into the shared events list.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/GenericTweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class DelayedCallTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& host = driver.GetEngine().CreateRoot("Host");
    std::vector<std::string> events;

    // The name is copied into the callback, because the callback runs after Mark has returned.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

TEST_F(DelayedCallTests, FollowsRealTimeUnlessAskedOtherwise) {
    tween::DelayedCall(host, 0.5f, Mark("real"));
    tween::DelayedCall(host, 0.5f, Mark("game"), false);
    // Stops game time, so of the two calls only the one on real time moves on; the one given false
    // waits for the scale to return to 1.
    engine::Time::SetTimeScale(0);
    driver.Advance(0.45);
    EXPECT_TRUE(events.empty());
    driver.Advance(0.05);
    EXPECT_THAT(events, ElementsAre("real"));
    engine::Time::SetTimeScale(1);
    driver.Advance(0.5);
    EXPECT_THAT(events, ElementsAre("real", "game"));
}

TEST_F(DelayedCallTests, OfZeroRunsAtTheNextTweenStep) {
    tween::DelayedCall(host, 0, Mark("now"));
    // Even a delay of zero does not run the callback inside DelayedCall itself.
    EXPECT_TRUE(events.empty());
    driver.Frames(1);
    EXPECT_THAT(events, ElementsAre("now"));
}

TEST_F(DelayedCallTests, ACallWhoseOwnerIsDestroyedNeverRuns) {
    engine::Node& popup = driver.GetEngine().CreateRoot("Popup");
    tween::Tween call = tween::DelayedCall(popup, 0.5f, Mark("popup"));
    // A control with the same delay: its name in the list shows that enough time passed for the
    // popup's call to have run.
    tween::DelayedCall(host, 0.5f, Mark("screen"));
    driver.Advance(0.25);
    engine::Destroy(popup);
    driver.Advance(0.5);
    EXPECT_THAT(events, ElementsAre("screen"));
    EXPECT_FALSE(call.IsActive());
}

} // namespace
