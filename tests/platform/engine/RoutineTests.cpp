/*
 * Checks when coroutines started on a component run, wait, resume and end. A routine runs to its
 * first wait as soon as it is started, and the driver's frames then bring it on. Test bodies
 * append words to steps, so the order of the words is the order in which the routines ran.
 * Lifetime is tested too: a routine ends with its host's node or when stopped, while one started
 * without a host goes on by itself. Log and time scale settings are shared, so tests that change
 * them set them back.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::EndOfFrame;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::Seconds;
using engine::Until;
using testing::ElementsAre;

namespace {

class Host : public engine::Component {};

class RoutineTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Host& host = driver.GetEngine().CreateRoot("Host").AddComponent<Host>();
    std::vector<std::string> steps;

    // The tag is taken by value because the body runs on after the caller's statement has ended; a
    // reference could point to a string that is gone.
    Routine Note(std::string tag, Seconds wait) {
        co_await wait;
        steps.push_back(tag);
    }
};

TEST_F(RoutineTests, RunsToFirstWaitAtOnceThenResumesNextFrame) {
    // The captures of a coroutine lambda live in the lambda object and not in the coroutine, so
    // body must be a named local that outlives the routine. The same holds for the other capturing
    // lambdas below.
    auto body = [this]() -> Routine {
        steps.push_back("a");
        co_await NextFrame{};
        steps.push_back("b");
        co_await NextFrame{};
        steps.push_back("c");
    };
    auto handle = host.StartRoutine(body());
    EXPECT_THAT(steps, ElementsAre("a"));
    driver.Frames(1);
    EXPECT_THAT(steps, ElementsAre("a", "b"));
    driver.Frames(1);
    EXPECT_THAT(steps, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(host.IsRunning(handle));
}

TEST_F(RoutineTests, WaitsEndingInTheSameFrameResumeInTheOrderTheyBegan) {
    host.StartRoutine(Note("long-first", Seconds{0.5f}));
    host.StartRoutine(Note("short-second", Seconds{0.1f}));
    host.StartRoutine(Note("same-third", Seconds{0.5f}));
    driver.Advance(0.1);
    EXPECT_THAT(steps, ElementsAre("short-second"));
    driver.Advance(10); // both 0.5 s waits end in one long frame
    // The order follows the start of the waits and not their length or the tag: long-first began
    // before same-third, and both end at 0.5 s.
    EXPECT_THAT(steps, ElementsAre("short-second", "long-first", "same-third"));
}

TEST_F(RoutineTests, SecondsFollowGameTimeExactlyOnTheManualClock) {
    host.StartRoutine(Note("done", Seconds{0.5f}));
    // This fits frames of 1/60 s: 29 of them make 0.483 s and 30 make 0.5 s. Rounding that piled
    // up over the frames would push the end to the thirty-first.
    driver.Frames(29);
    EXPECT_TRUE(steps.empty());
    driver.Frames(1);
    EXPECT_THAT(steps, ElementsAre("done"));
}

TEST_F(RoutineTests, WaitThatIsNotANumberEndsAtTheNextFrame) {
    // Comparisons with NaN are false, so a plain check for time having reached the end would wait
    // forever.
    host.StartRoutine(Note("nan", Seconds{std::nanf("")}));
    driver.Frames(1);
    EXPECT_THAT(steps, ElementsAre("nan"));
}

TEST_F(RoutineTests, TimeScaleZeroHoldsSecondsButNotRealSeconds) {
    auto real = [this]() -> Routine {
        co_await RealSeconds{0.5f};
        steps.push_back("real");
    };
    host.StartRoutine(Note("game", Seconds{0.5f}));
    host.StartRoutine(real());
    engine::Time::SetTimeScale(0);
    // Two real seconds pass here but no game time, so the game wait still has its whole 0.5 s to
    // go afterwards.
    driver.Advance(2);
    EXPECT_THAT(steps, ElementsAre("real"));
    engine::Time::SetTimeScale(1);
    driver.Advance(0.5);
    EXPECT_THAT(steps, ElementsAre("real", "game"));
}

TEST_F(RoutineTests, NeverResumesAfterHostIsDisabledDestroyedOrStopped) {
    host.StartRoutine(Note("deactivated", Seconds{0.1f}));
    host.GetNode().SetActive(false);
    // Switching the node back on does not bring the routine back; it ended when the node was
    // switched off.
    host.GetNode().SetActive(true);

    auto& other = driver.GetEngine().CreateRoot("Other").AddComponent<Host>();
    other.StartRoutine(Note("destroyed", Seconds{0.1f}));
    engine::Destroy(other.GetNode());

    auto stopped = host.StartRoutine(Note("stopped", Seconds{0.1f}));
    host.StopRoutine(stopped);
    host.StartRoutine(Note("all-stopped", Seconds{0.1f}));
    host.StopAllRoutines();

    driver.Advance(1);
    EXPECT_TRUE(steps.empty());
    // The count shows that the ended routines were removed, and not merely passed over when their
    // time came.
    EXPECT_EQ(driver.GetEngine().Routines().Count(), 0u);
}

TEST_F(RoutineTests, ComponentDisabledKeepsItsRoutines) {
    host.StartRoutine(Note("still", Seconds{0.1f}));
    // Only the node's active state ends routines. Compare the test above, where switching the node
    // off does.
    host.SetEnabled(false);
    driver.Advance(0.2);
    EXPECT_THAT(steps, ElementsAre("still"));
}

TEST_F(RoutineTests, StartingOnAnInactiveHostDoesNothing) {
    engine::Log::SetQuiet(true);
    host.GetNode().SetActive(false);
    // The handle is false, which is how a caller can tell that nothing was started.
    EXPECT_FALSE(host.StartRoutine(Note("never", Seconds{0})));
    engine::Log::SetQuiet(false);
}

TEST_F(RoutineTests, UntilAndEndOfFrameAndSubRoutines) {
    bool open = false;
    auto sub = [this]() -> Routine {
        steps.push_back("sub-begin");
        co_await NextFrame{};
        steps.push_back("sub-end");
    };
    auto body = [&, sub]() -> Routine {
        co_await Until{[&] { return open; }};
        steps.push_back("opened");
        co_await sub();
        steps.push_back("after-sub");
        co_await EndOfFrame{};
        steps.push_back("end-of-frame");
    };
    host.StartRoutine(body());
    driver.Frames(3);
    EXPECT_TRUE(steps.empty());
    open = true;
    driver.Frames(1);
    // The inner routine runs to its first wait in the same frame in which the predicate became
    // true.
    EXPECT_THAT(steps, ElementsAre("opened", "sub-begin"));
    driver.Frames(1);
    // All three steps fall into one frame: the outer routine goes on as soon as the inner one
    // ends, and its end-of-frame wait is over before the frame is.
    EXPECT_THAT(steps, ElementsAre("opened", "sub-begin", "sub-end", "after-sub", "end-of-frame"));
}

TEST_F(RoutineTests, RoutineMadeNowStartsLaterAndAFailureIsLogged) {
    // Quiet does not keep messages from the capture, which still finds the failure below.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    Routine later = Note("later", Seconds{0});
    driver.Frames(2);
    // Making a routine runs none of its body, so even a wait of zero has not begun after two
    // frames.
    EXPECT_TRUE(steps.empty());
    host.StartRoutine(std::move(later));
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("step failed");
    };
    host.StartRoutine(failing());
    driver.Frames(1);
    engine::Log::SetQuiet(false);
    EXPECT_THAT(steps, ElementsAre("later"));
    // The exception is caught by the runner and logged under the host's name; the frame goes on,
    // and the other routine still gets its turn.
    EXPECT_TRUE(log.Contains("Host (routine): step failed"));
}

TEST_F(RoutineTests, RoutineThatStopsItsOwnHostEndsCleanly) {
    auto body = [this]() -> Routine {
        co_await NextFrame{};
        steps.push_back("stopping");
        // The body is still running here, and a coroutine may be destroyed only while it is
        // suspended. It therefore goes on to its next wait and is not resumed from there.
        host.StopAllRoutines();
        co_await NextFrame{};
        steps.push_back("never");
    };
    host.StartRoutine(body());
    driver.Frames(3);
    EXPECT_THAT(steps, ElementsAre("stopping"));
}

TEST_F(RoutineTests, GlobalRunnerBelongsToNoScreen) {
    // With no host there is no node whose end could stop it, so destroying Host below does not
    // matter.
    auto handle = driver.GetEngine().Routines().Start(nullptr, Note("global", Seconds{0.1f}));
    EXPECT_TRUE(handle);
    engine::DestroyImmediate(host.GetNode());
    driver.Advance(0.2);
    EXPECT_THAT(steps, ElementsAre("global"));
}

} // namespace

namespace {

// A predicate that owns what it captures is named before the wait, so the wait can use it for as long as it runs.
TEST_F(RoutineTests, UntilKeepsWhatANamedPredicateOwns) {
    auto body = [this]() -> Routine {
        auto target = std::make_shared<std::string>("a text long enough to live on the heap");
        auto ready = [target] { return !target->empty(); };
        // The predicate is asked on later frames, and the shared string must still exist then. It
        // is not empty, so the wait ends at the first check that reaches it.
        co_await Until(ready);
        steps.push_back(*target);
    };
    host.StartRoutine(body());
    driver.Frames(2);
    EXPECT_THAT(steps, ElementsAre("a text long enough to live on the heap"));
}

} // namespace
