/*
 * Pins down how a single tween behaves, from the first frame to its kill. The fixture's MoveX
 * makes a linear tween that records its callbacks, so a test advances the driver, reads x and
 * compares the list of events. Start values are taken at the first step after the delay, not when
 * the tween is made, and a tween is killed on completion unless auto-kill is off. Later tests
 * cover destroyed targets, exceptions, calls made from inside callbacks, and handles that are
 * empty or outlive their engine.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using tween::Ease;
using tween::LoopType;

class TweenTests : public testing::Test {
protected:
    engine::TestDriver driver; // frames of 1/60 s
    engine::Node& box = driver.GetEngine().CreateRoot("Box");
    std::vector<std::string> events;

    float X() const { return box.Rect().AnchoredPosition().x; }
    // Also sets y to 0, which does no harm here since the fixture's tweens move x alone.
    void SetX(float x) { box.Rect().SetAnchoredPosition({x, 0}); }

    // 0 → `to` on x in `seconds`, linear, every callback recorded.
    tween::Tween MoveX(float to, float seconds) {
        // Setting one of these callbacks again replaces the recorder, so a test that does so must
        // record the event itself if it wants to see it.
        return tween::DOAnchorPosX(box, to, seconds)
            .SetEase(Ease::Linear)
            .OnStart([this] { events.push_back("start"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
};

// The 0.5 s are 30 frames. After 15 x is 50, after 29 it is still below 100, and frame 30 must
// land on exactly 100, with no rounding rest. Step, complete and kill all come in that last frame,
// in this order.
TEST_F(TweenTests, MovesOnEachFrameAndLandsExactlyOnTheEndInTheLastFrame) {
    tween::Tween move = MoveX(100, 0.5f);
    EXPECT_EQ(X(), 0); // nothing moves before the first tween step
    driver.Frames(15);
    EXPECT_NEAR(X(), 50, 1e-3);
    driver.Frames(14);
    EXPECT_LT(X(), 100);
    EXPECT_THAT(events, ElementsAre("start"));
    driver.Frames(1);
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
    EXPECT_FALSE(move.IsActive()); // auto-kill
    driver.Frames(5);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenTests, UsesTheLibraryDefaultEaseWhenNoneIsSet) {
    tween::DOAnchorPosX(box, 100, 1.0f);
    driver.Advance(0.5);
    // OutQuad has covered 0.75 of the way at half time, so x is about 75 where a linear tween
    // would show 50.
    EXPECT_NEAR(X(), 100 * tween::Evaluate(Ease::OutQuad, 0.5f), 1e-2);
}

// One moment in a looped move from 0 to 100 with 0.5 s per loop: `at` is the time since the start
// in seconds, `expected` the x at that time. A loop count of -1 means endless.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float expected;
};

class TweenLoopTests : public TweenTests, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTests, RunsEachLoopTheWayItsTypeSays) {
    const LoopCase& c = GetParam();
    MoveX(100, 0.5f).SetLoops(c.loops, c.type);
    driver.Advance(c.at);
    EXPECT_NEAR(X(), c.expected, 1e-2) << "at " << c.at;
}

// For example, a yoyo at 1.25 s has two loops behind it and is 0.25 s into the third, which goes
// forwards, so x is 50. At 10.6 s the endless one has done 21 loops and is 0.1 s into a backward
// one: 100 - 20 = 80. Cases that fall on the very end check the resting value, 0 after two yoyo
// loops and 100 after three.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTests,
    testing::Values(LoopCase{LoopType::Yoyo, 2, 0.5, 100}, LoopCase{LoopType::Yoyo, 2, 0.75, 50},
                    LoopCase{LoopType::Yoyo, 2, 1.0, 0}, LoopCase{LoopType::Yoyo, 3, 1.5, 100},
                    LoopCase{LoopType::Yoyo, 3, 1.25, 50}, LoopCase{LoopType::Restart, 2, 0.75, 50},
                    LoopCase{LoopType::Restart, 2, 1.0, 100}, LoopCase{LoopType::Restart, 3, 1.1, 20},
                    LoopCase{LoopType::Yoyo, -1, 10.1, 20}, LoopCase{LoopType::Yoyo, -1, 10.6, 80}));

TEST_F(TweenTests, EachLoopEndFiresStepCompleteAndOnlyTheLastCompletes) {
    tween::Tween move = MoveX(100, 0.5f).SetLoops(3, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(move.Duration(), 1.5f);
    // With false, Duration gives a single loop instead of all three, and Elapsed below likewise
    // counts within the current loop: 0.75 - 0.5 = 0.25.
    EXPECT_FLOAT_EQ(move.Duration(false), 0.5f);
    driver.Advance(0.75);
    EXPECT_THAT(events, ElementsAre("start", "step"));
    EXPECT_EQ(move.CompletedLoops(), 1);
    EXPECT_NEAR(move.Elapsed(false), 0.25f, 1e-4);
    driver.Advance(0.75);
    // The last loop fires its step as well, right before complete, so three loops give three
    // steps.
    EXPECT_THAT(events, ElementsAre("start", "step", "step", "step", "complete", "kill"));
}

TEST_F(TweenTests, EndlessLoopsNeverCompleteAndCompleteLeavesThemRunning) {
    tween::Tween move = MoveX(100, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // There is no last loop, so the length is infinite and Complete has no end to jump to. Only
    // Kill stops such a tween.
    EXPECT_TRUE(std::isinf(move.Duration()));
    driver.Advance(20);
    move.Complete();
    EXPECT_TRUE(move.IsPlaying());
    // 20 s at 0.5 s per loop make 40 loop ends.
    EXPECT_EQ(std::count(events.begin(), events.end(), "step"), 40);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(events.back(), "kill");
}

// One way to end a tween halfway. `end` is a plain function pointer, so the lambdas in the table
// can't capture anything and get the tween as an argument.
struct EndCase {
    const char* name;
    void (*end)(tween::Tween&);
    float expectedX;
    std::vector<std::string> events;
};

class TweenEndTests : public TweenTests, public testing::WithParamInterface<EndCase> {};

TEST_P(TweenEndTests, KillStopsWhereItIsUnlessAskedToCompleteAndCompleteRunsCallbacksOnlyWhenAsked) {
    tween::Tween move = MoveX(100, 0.5f);
    driver.Advance(0.25);
    // Drops the "start" recorded so far, so that the list holds only what the ending itself
    // causes.
    events.clear();
    GetParam().end(move);
    EXPECT_NEAR(X(), GetParam().expectedX, 1e-3);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(move.IsActive());
    driver.Advance(0.5);
    EXPECT_NEAR(X(), GetParam().expectedX, 1e-3);
}

// A plain Kill leaves x at 50, the other three jump to 100. Complete(false) silences step and
// complete, but the kill that follows through auto-kill is still reported.
INSTANTIATE_TEST_SUITE_P(
    Ends, TweenEndTests,
    testing::Values(EndCase{"Kill", [](tween::Tween& t) { t.Kill(); }, 50, {"kill"}},
                    EndCase{"KillCompleting", [](tween::Tween& t) { t.Kill(true); }, 100, {"step", "complete", "kill"}},
                    EndCase{"Complete", [](tween::Tween& t) { t.Complete(); }, 100, {"step", "complete", "kill"}},
                    EndCase{"CompleteQuietly", [](tween::Tween& t) { t.Complete(false); }, 100, {"kill"}}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTests, PlayBackwardsAfterCompletionRunsBackToTheStartAndStaysAlive) {
    tween::Tween move = MoveX(100, 0.5f).SetAutoKill(false);
    driver.Advance(0.5);
    ASSERT_TRUE(move.IsComplete());
    move.PlayBackwards();
    EXPECT_FALSE(move.IsComplete());
    driver.Advance(0.25);
    EXPECT_NEAR(X(), 50, 1e-3);
    driver.Advance(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    // The way back adds no event, and reaching the start isn't a completion: the tween stops
    // playing but stays active.
    EXPECT_THAT(events, ElementsAre("start", "step", "complete"));
    move.PlayForward();
    driver.Advance(0.5);
    EXPECT_EQ(X(), 100);
    // Playing forwards again fires step and complete a second time, but not start, which belongs
    // to the first run only.
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "step", "complete"));
}

TEST_F(TweenTests, PlayBackwardsMidwayTurnsAround) {
    tween::Tween move = MoveX(100, 0.5f);
    driver.Advance(0.25);
    move.PlayBackwards();
    // Turning at 0.25 s and going back 0.1 s leaves the tween at 0.15 s, which is x = 30.
    driver.Advance(0.1);
    EXPECT_NEAR(X(), 30, 1e-3);
    driver.Advance(1);
    EXPECT_EQ(X(), 0);
    // Auto-kill is on here, yet it acts on completion only, so arriving back at the start leaves
    // the tween alive.
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTests, RestartRewindsToTheFirstStartValuesAtOnceAndWaitsTheDelayAgain) {
    SetX(10);
    tween::Tween move = MoveX(100, 0.5f).SetDelay(0.2f).SetAutoKill(false);
    driver.Advance(0.7);
    EXPECT_EQ(X(), 100);
    // Moves the box away from both ends, so that the 10 after Restart can only come from the start
    // value captured in the first run.
    SetX(500);
    move.Restart();
    EXPECT_EQ(X(), 10);
    driver.Advance(0.2);
    EXPECT_NEAR(X(), 10, 1e-3);
    driver.Advance(0.25);
    // The delay has been waited out again, and half of the way from 10 to 100 is 55.
    EXPECT_NEAR(X(), 55, 1e-2);
    // With false the delay is skipped, so the same 55 is reached after 0.25 s instead of 0.45 s.
    move.Restart(false);
    driver.Advance(0.25);
    EXPECT_NEAR(X(), 55, 1e-2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1);
}

TEST_F(TweenTests, DelayPostponesTheStartAndTheCaptureOfStartValues) {
    MoveX(100, 0.5f).SetDelay(0.5f);
    driver.Advance(0.25);
    SetX(40); // the screen moves the box while the tween waits
    driver.Advance(0.25);
    EXPECT_THAT(events, ElementsAre("start"));
    EXPECT_NEAR(X(), 40, 1e-2);
    // The start was captured as 40 when the delay ended, so halfway to 100 is 70. A capture at
    // creation would give 50.
    driver.Advance(0.25);
    EXPECT_NEAR(X(), 70, 1e-2);
}

TEST_F(TweenTests, FromStartsAtTheGivenValueAtOnceAndGoesToTheCurrentOne) {
    SetX(100);
    // From swaps the ends: the given 0 becomes the start and the current 100 the goal. The jump to
    // 0 doesn't wait for the delay, only the movement does.
    tween::DOAnchorPosX(box, 0, 0.5f).SetEase(Ease::Linear).SetDelay(0.1f).From();
    EXPECT_EQ(X(), 0);
    driver.Advance(0.1 + 0.25);
    EXPECT_NEAR(X(), 50, 1e-2);
    driver.Advance(0.25);
    EXPECT_EQ(X(), 100);
}

// `expectedFirst` is x right after the call, before time passes, and `expectedLast` is x at the
// end.
struct RelativeCase {
    const char* name;
    bool from;
    float startX;
    float expectedFirst;
    float expectedLast;
};

class TweenRelativeTests : public TweenTests, public testing::WithParamInterface<RelativeCase> {};

TEST_P(TweenRelativeTests, CountsTheGivenValueFromTheCurrentOne) {
    const RelativeCase& c = GetParam();
    SetX(c.startX);
    tween::Tween move = tween::DOAnchorPosX(box, 20, 0.5f);
    if (c.from) {
        move.From(true);
    } else {
        move.SetRelative();
    }
    EXPECT_EQ(X(), c.expectedFirst);
    driver.Advance(0.5);
    EXPECT_EQ(X(), c.expectedLast);
}

// With 20 given and the box at 30, the relative tween runs from 30 to 50. The relative From runs
// the other way: it jumps to 50 at once and returns to 30.
INSTANTIATE_TEST_SUITE_P(Relative, TweenRelativeTests,
                         testing::Values(RelativeCase{"Relative", false, 30, 30, 50},
                                         RelativeCase{"FromRelative", true, 30, 50, 30}),
                         [](const testing::TestParamInfo<RelativeCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTests, TimeScaleZeroHoldsScaledTweensButNotIndependentOnes) {
    engine::Node& other = driver.GetEngine().CreateRoot("Other");
    tween::Tween scaled = MoveX(100, 0.5f);
    tween::DOAnchorPosX(other, 100, 0.5f).SetEase(Ease::Linear).SetIndependentUpdate();
    engine::Time::SetTimeScale(0);
    driver.Advance(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(other.Rect().AnchoredPosition().x, 50, 1e-2);
    // A time scale of 0 isn't a pause: the tween still counts as playing and goes on by itself
    // when the scale returns to 1.
    EXPECT_TRUE(scaled.IsPlaying());
    engine::Time::SetTimeScale(1);
    driver.Advance(0.25);
    EXPECT_NEAR(X(), 50, 1e-2);
}

TEST_F(TweenTests, DestroyedTargetEndsTheTweenQuietly) {
    tween::Tween move = MoveX(100, 0.5f);
    driver.Advance(0.1);
    events.clear();
    engine::LogCapture log;
    engine::Destroy(box); // at the end of the next frame
    driver.Frames(3);
    // Not even the kill callback runs, since callbacks may well use the destroyed target.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tween::Tweens::TotalActiveTweens(), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    // The old handle can still be called. Both calls do nothing, and they don't bring the tween
    // back.
    move.Complete();
    move.Restart();
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTests, TargetDestroyedByACallbackInTheSameStepIsNotWrittenAgain) {
    engine::Node& victim = driver.GetEngine().CreateRoot("Victim");
    // Held as a Ref, because the update callback runs again in the second frame, when the node is
    // gone and Get returns null.
    engine::Ref<engine::Node> victimRef(victim);
    // The first tween's update destroys the second tween's target at once, before that tween moves this frame.
    tween::DOAnchorPosX(box, 100, 1.0f).OnUpdate([victimRef] {
        if (engine::Node* node = victimRef.Get()) {
            engine::DestroyImmediate(*node);
        }
    });
    tween::Tween orphan = tween::DOAnchorPosX(victim, 100, 1.0f).OnComplete([this] { events.push_back("done"); });
    engine::LogCapture log;
    driver.Frames(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(TweenTests, GetterThroughADeadHandleEndsQuietly) {
    engine::Node& gone = driver.GetEngine().CreateRoot("Gone");
    engine::Ref<engine::Node> ref(gone);
    // Bound to another object, so it is the getter that meets the dead handle.
    tween::Tween move = tween::To(
        box, [ref] { return ref->Rect().AnchoredPosition().x; },
        [ref](float x) {
            ref->Rect().SetAnchoredPosition({x, 0});
        },
        10.0f, 1.0f);
    // Destroyed before the first step, and so before the tween has read its start value through
    // the getter.
    engine::DestroyImmediate(gone);
    engine::LogCapture log;
    driver.Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(TweenTests, ASetterThatFailsIsLoggedOnceAndEndsTheTween) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    tween::Tween broken = tween::To(
        box, [] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    // Five frames but only one message: the first failure ends the tween, so a broken setter isn't
    // called and logged again on each frame.
    driver.Frames(5);
    engine::Log::SetQuiet(false);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(log.Count("setter broke"), 1u);
}

TEST_F(TweenTests, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // Unlike a failing setter, a failing callback doesn't end the tween. The move still lands on
    // 100, and the message names the node.
    tween::Tween move = MoveX(100, 0.5f).OnUpdate([] { throw std::runtime_error("update broke"); });
    driver.Advance(0.5);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
    EXPECT_GE(log.Count("update broke"), 1u);
    EXPECT_TRUE(log.Contains("Box"));
}

TEST_F(TweenTests, KillFromAStepCallbackStopsTheRemainingCallbacks) {
    tween::Tween move = MoveX(100, 0.25f).SetLoops(3);
    // The lambda holds `move` by reference, so the variable has to live as long as the tween runs.
    // The kill at the first loop end must prevent the other two loops and the complete callback.
    move.OnStepComplete([&] {
        events.push_back("step");
        move.Kill();
    });
    driver.Advance(1);
    EXPECT_THAT(events, ElementsAre("start", "step", "kill"));
}

TEST_F(TweenTests, RestartFromOnCompleteReplaysInsteadOfBeingAutoKilled) {
    int completions = 0;
    tween::Tween move = MoveX(100, 0.25f);
    move.OnComplete([&] {
        if (++completions < 3) {
            move.Restart();
        }
    });
    // The first completion restarts the tween from inside its own callback. Auto-kill must notice
    // this and leave it alive, already rewound to 0.
    driver.Advance(0.25);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(X(), 0);
    // Two more runs of 0.25 s. The third completion doesn't restart, so auto-kill applies after
    // all.
    driver.Advance(0.5);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTests, GotoJumpsAndPlaysOnOnlyWhenAsked) {
    tween::Tween move = MoveX(100, 0.5f);
    // Times are positions within the tween: 0.25 of 0.5 s is x = 50. Without the second argument
    // the tween stops there.
    move.Goto(0.25f);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_FALSE(move.IsPlaying());
    driver.Advance(0.1);
    EXPECT_NEAR(X(), 50, 1e-3);
    move.Goto(0.1f, true);
    // From position 0.1 s, x = 20, it plays on to 0.2 s, x = 40.
    driver.Advance(0.1);
    EXPECT_NEAR(X(), 40, 1e-2);
    // A time past the end counts as the end, so the tween completes and is auto-killed.
    move.Goto(5);
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTests, ZeroDurationLandsOnTheEndAtTheFirstStep) {
    // Endless loops of no length would never get through a step. A tween of zero duration
    // therefore completes once, whatever its loop count.
    tween::Tween jump = MoveX(100, 0).SetLoops(-1);
    driver.Frames(1);
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenTests, PauseHoldsAndPlayResumes) {
    tween::Tween move = MoveX(100, 0.5f);
    driver.Advance(0.25);
    move.Pause();
    driver.Advance(1);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_EQ(tween::Tweens::TotalPlayingTweens(), 0);
    move.TogglePause();
    driver.Advance(0.25);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTests, AnEmptyHandleDoesNothing) {
    tween::Tween none;
    // The setters can be chained on an empty handle too, so callers don't have to test it first.
    none.SetId("x").SetDelay(1).OnComplete([] {});
    none.Restart();
    none.Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
}

TEST_F(TweenTests, HandlesOutliveTheirEngine) {
    tween::Tween kept;
    {
        // This second engine ends with the block, while the handle declared outside lives on.
        engine::TestDriver inner;
        engine::Node& node = inner.GetEngine().CreateRoot("Inner");
        kept = tween::DOAnchorPosX(node, 5, 1).SetId("inner");
        inner.Frames(1);
    }
    EXPECT_FALSE(kept.IsActive());
    kept.SetId("again").Restart();
    kept.Kill();
}

} // namespace
