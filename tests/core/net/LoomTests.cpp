/*
 * Checks a queue of main-thread work and its per-frame steps by playing frames by hand, so posted
 * work runs only when a test asks for a tick. Actions are posted from the test body, from other
 * threads and from running actions, and they append words to a shared vector whose order is then
 * compared. The fixture tests share one driver and one log capture, while the last test builds two
 * engines in turn. The queue itself belongs to no engine: work can wait before a runner exists and
 * can outlive the engine it was posted under.
 */
#include "core/net/Loom.h"
#include "platform/engine/SceneManager.h"
#include "tests/core/support/CoreTestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::Loom;

class LoomTests : public testing::Test, public coretest::SessionFixture {
protected:
    std::vector<std::string> ran;
};

TEST_F(LoomTests, ActionsPostedFromAnotherThreadRunOnTheNextTickInPostingOrder) {
    // The runner has to be made here on the main thread, because a post from the poster thread
    // only queues; without this line the frames below would run nothing.
    Loom::Initialize();
    std::thread poster([&] {
        Loom::QueueOnMainThread([&] { ran.push_back("first"); });
        Loom::QueueOnMainThread([&] { ran.push_back("second"); });
    });
    // Joining first makes sure both posts are queued before the frame, and lets the main thread
    // read the vector without a lock.
    poster.join();
    EXPECT_TRUE(ran.empty()) << "a post never runs where it was made";
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    driver.Frames(1);
    EXPECT_EQ(ran.size(), 2u) << "nothing posted, nothing runs";
}

TEST_F(LoomTests, AnActionPostedByAnActionRunsOnTheFollowingTick) {
    Loom::QueueOnMainThread([&] {
        ran.push_back("outer");
        Loom::QueueOnMainThread([&] { ran.push_back("inner"); });
    });
    // The inner post arrives after this tick's batch was taken, so it waits for the next one. An
    // action that keeps reposting itself therefore runs once a frame and cannot trap a frame in a
    // loop.
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LoomTests, AThrowingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
    Loom::QueueOnMainThread([&] { ran.push_back("first"); });
    Loom::QueueOnMainThread([] { throw std::runtime_error("handler fault"); });
    Loom::QueueOnMainThread({});
    Loom::QueueOnMainThread([&] { ran.push_back("third"); });
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Contains("handler fault"));
    EXPECT_TRUE(log.Contains("Loom"));
    // The throwing action's log line holds this text once; an empty action that was called and
    // reported would bring the count to 2.
    EXPECT_EQ(log.Count("queued action"), 1u) << "the empty action is skipped, not reported as a failure";

    Loom::QueueOnMainThread([&] { ran.push_back("later"); });
    driver.Frames(1);
    EXPECT_EQ(ran.back(), "later");
}

// The batch runs outside the queue's lock, so a thread that posts while it runs is not held up by it.
TEST_F(LoomTests, AnotherThreadPostsWithoutWaitingForARunningBatch) {
    std::mutex mutex;
    std::condition_variable changed;
    bool batchRunning = false;
    bool posted = false;
    Loom::QueueOnMainThread([&] {
        std::unique_lock lock(mutex);
        batchRunning = true;
        changed.notify_all();
        // The wait releases the mutex, so the poster can get in and set the flag. The ten-second
        // limit turns a held-up post into a wrong word in the vector instead of a hang.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return posted; });
        ran.push_back(posted ? "saw the post" : "post was held up");
    });
    std::thread poster([&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return batchRunning; });
        // Released before posting: if the post got stuck behind the running batch while holding
        // this mutex, the action could not take it back at its timeout and the test would never
        // end.
        lock.unlock();
        Loom::QueueOnMainThread([&] { ran.push_back("posted during the batch"); });
        lock.lock();
        posted = true;
        changed.notify_all();
    });
    driver.Frames(1);
    poster.join();
    EXPECT_EQ(ran, (std::vector<std::string>{"saw the post"}));
    driver.Frames(1);
    EXPECT_EQ(ran.back(), "posted during the batch");
}

TEST_F(LoomTests, WorkPostedBeforeTheRunnerExistsWaitsForTheMainThreadToMakeIt) {
    std::thread poster([&] { Loom::QueueOnMainThread([&] { ran.push_back("early"); }); });
    poster.join();
    driver.Frames(2);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(driver.Find("Loom"), nullptr) << "another thread never makes the runner";
    EXPECT_EQ(Loom::QueuedCount(), 1u);

    // Asking for the runner on the main thread makes it, and the action queued earlier is still
    // there for its first tick.
    ASSERT_NE(Loom::Current(), nullptr);
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
}

// A frame step runs every frame after the queued actions, until it says it is done; one that throws is logged
// and kept, and one added by a step waits for the next frame.
TEST_F(LoomTests, FrameStepsRunEveryFrameAfterTheQueueUntilTheyEnd) {
    int frames = 0;
    // Frame 1 gives "step 1". Frame 2 gives "step 2", adds a second step and throws, yet the step
    // is kept. Frame 3 gives "step 3", returns false since 3 < 3 fails, and then the added step
    // runs once. Frames 4 and 5 add nothing.
    Loom::EveryFrame([&] {
        ran.push_back("step " + std::to_string(++frames));
        if (frames == 2) {
            Loom::EveryFrame([&] {
                ran.push_back("added");
                return false;
            });
            throw std::runtime_error("step fault");
        }
        return frames < 3;
    });
    // Posted after the step was registered but still first in the result, since the queue is
    // emptied before the steps run.
    Loom::QueueOnMainThread([&] { ran.push_back("queued"); });
    driver.Frames(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"queued", "step 1", "step 2", "step 3", "added"}));
    EXPECT_TRUE(log.Contains("step fault"));
}

TEST_F(LoomTests, TheRunnerSurvivesSceneLoads) {
    engine::SceneManager::Register("LoomTests.Other", [](engine::SceneBuilder&) {});
    Loom* runner = Loom::Current();
    ASSERT_NE(runner, nullptr);
    driver.LoadScene("LoomTests.Other");
    driver.Frames(1);
    EXPECT_EQ(Loom::Current(), runner);
    Loom::QueueOnMainThread([&] { ran.push_back("after the load"); });
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"after the load"}));
}

// Engines come one after another (as in the tests): the next main-thread post makes a runner in the new one,
// and what the old one left queued can be dropped.
TEST(LoomEngines, ANewEngineGetsItsOwnRunnerOnTheNextPost) {
    std::vector<std::string> ran;
    // The queue is shared by successive engines, so leftovers of earlier tests must go first or
    // the count of 1 below would be off.
    Loom::DiscardQueued();
    {
        engine::TestDriver first;
        ASSERT_NE(Loom::Current(), nullptr);
        Loom::QueueOnMainThread([&] { ran.push_back("left behind"); });
    }
    // The first engine ended without a frame, so its action is still queued. Dropped here, it
    // cannot run in the second engine's first frame.
    EXPECT_EQ(Loom::DiscardQueued(), 1u);
    engine::TestDriver second;
    Loom::QueueOnMainThread([&] { ran.push_back("second engine"); });
    ASSERT_NE(second.Find("Loom"), nullptr);
    second.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second engine"}));
}

} // namespace
