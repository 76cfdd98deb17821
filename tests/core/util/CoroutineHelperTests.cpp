/*
 * Checks when a delayed call runs, and when it is dropped, by scheduling tagged actions on a host
 * component and stepping engine time by hand. Each action appends its tag to a shared list, so the
 * list shows both whether and in which order the calls ran.
 */
#include "core/util/CoroutineHelper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::CoroutineHelper;
using testing::ElementsAre;

class Host : public engine::Component {};

class CoroutineHelperTests : public testing::Test {
protected:
    // The time scale is static, so a test that changes it must not slow or freeze the next one.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    std::function<void()> Note(std::string tag) {
        // Copies the tag, because the action runs long after Note has returned.
        return [this, tag] { calls.push_back(tag); };
    }

    engine::LogCapture log;
    engine::TestDriver driver;
    Host& host = driver.GetEngine().CreateRoot("Popup").AddComponent<Host>();
    std::vector<std::string> calls;
};

TEST_F(CoroutineHelperTests, ZeroSecondsRunsOnALaterFrameNeverInsideTheCall) {
    CoroutineHelper::DelayCall(host, 0, Note("now"));
    EXPECT_TRUE(calls.empty());
    driver.Frames(1);
    EXPECT_THAT(calls, ElementsAre("now"));
}

TEST_F(CoroutineHelperTests, PendingCallsOnOneHostEachRunWhenTheirOwnWaitEnds) {
    CoroutineHelper::DelayCall(host, 0.5f, Note("half"));
    CoroutineHelper::DelayCall(host, 0.25f, Note("quarter"));
    // At 0.25 s only the shorter wait is over, although it was scheduled second; the other needs
    // the full 0.5 s.
    driver.Advance(0.25);
    EXPECT_THAT(calls, ElementsAre("quarter"));
    driver.Advance(0.25);
    EXPECT_THAT(calls, ElementsAre("quarter", "half"));
}

TEST_F(CoroutineHelperTests, TimeScaleZeroHoldsTheCallUntilItIsRaised) {
    CoroutineHelper::DelayCall(host, 0.5f, Note("done"));
    engine::Time::SetTimeScale(0);
    // Six times the wait passes without effect, since the delay counts scaled time.
    driver.Advance(3);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1);
    driver.Advance(0.5);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(CoroutineHelperTests, DestroyingDeactivatingOrStoppingTheHostDropsTheCall) {
    struct Case {
        const char* name;
        std::function<void(Host&)> end;
    };
    const std::vector<Case> cases{
        {"destroyed", [](Host& h) { engine::Destroy(h.GetNode()); }},
        {"deactivated", [](Host& h) { h.GetNode().SetActive(false); }},
        {"stopped", [](Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        Host& each = driver.GetEngine().CreateRoot(c.name).AddComponent<Host>();
        CoroutineHelper::DelayCall(each, 0.5f, Note(c.name));
        driver.Advance(0.25);
        c.end(each);
        if (each.IsAlive()) {
            // Switching the host back on must not revive the call: deactivating drops it for good
            // instead of pausing it.
            each.GetNode().SetActive(true);
        }
    }
    // Each call had 0.25 s left, so one more second would expose any that survived.
    driver.Advance(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CoroutineHelperTests, AnEmptyActionEndsSilently) {
    CoroutineHelper::DelayCall(host, 0.1f, nullptr);
    driver.Advance(0.5);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(CoroutineHelperTests, AThrowingActionIsLoggedWithTheHostAndTheFrameGoesOn) {
    CoroutineHelper::DelayCall(host, 0, [] { throw std::runtime_error("close failed"); });
    // Due in the same frame as the throwing action, so its tag proves that the exception did not
    // end the frame's remaining work.
    CoroutineHelper::DelayCall(host, 0, Note("next"));
    driver.Frames(1);
    EXPECT_TRUE(log.Contains("close failed"));
    EXPECT_TRUE(log.Contains("Popup"));
    EXPECT_THAT(calls, ElementsAre("next"));
}

} // namespace
