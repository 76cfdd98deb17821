/*
 * Drives sequences through simulated time and checks where the box stands and which callbacks have
 * run at chosen moments. A test builds its timeline first, then advances the fixture's driver,
 * because items are refused once the sequence has started. Callbacks append names to a shared
 * list, so the order of that list is the order in which they fired. The tests cover placement,
 * looping, rewinding, nesting, ownership, refusals and a callback that kills its own sequence.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using tween::Ease;
using tween::LoopType;
using tween::Sequence;

class SequenceTests : public testing::Test {
protected:
    engine::TestDriver driver;
    // Declared after the driver because it is initialised from the driver's engine, and members
    // are initialised in declaration order.
    engine::Node& box = driver.GetEngine().CreateRoot("Box");
    std::vector<std::string> events;

    engine::Vec2 Pos() const { return box.Rect().AnchoredPosition(); }
    // Linear easing makes the expected positions plain proportions of the elapsed time: 100 over
    // 0.5 s stands at 50 after 0.25 s.
    tween::Tween MoveX(float to, float seconds) { return tween::DOAnchorPosX(box, to, seconds).SetEase(Ease::Linear); }
    tween::Tween MoveY(float to, float seconds) { return tween::DOAnchorPosY(box, to, seconds).SetEase(Ease::Linear); }
    std::function<void()> Mark(std::string name) {
        // The name is captured by value, so the callback still has it after Mark has returned.
        return [this, name] { events.push_back(name); };
    }
};

// The moves fill 0 to 0.5 s, the interval runs to 0.75 s where the callback sits, and the scale is
// put at 1.0 s whatever was appended before. Its end gives the length: 1.0 + 0.5 = 1.5 s.
TEST_F(SequenceTests, PlacesItemsByAppendJoinInsertIntervalAndCallback) {
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(100, 0.5f))
        .Join(MoveY(50, 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("after-interval"))
        .Insert(1.0f, tween::DOScale(box, 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, Mark("early"));
    seq.OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    driver.Advance(0.1);
    EXPECT_THAT(events, ElementsAre("early"));
    driver.Advance(0.4);
    EXPECT_EQ(Pos(), (engine::Vec2{100, 50}));
    // This stops at 0.7 s, just short of the callback at 0.75 s, to show that it isn't fired
    // early.
    driver.Advance(0.2);
    EXPECT_THAT(events, ElementsAre("early"));
    driver.Advance(0.05);
    EXPECT_THAT(events, ElementsAre("early", "after-interval"));
    // Now at 1.25 s, halfway through the scale from 1 to 2, hence 1.5.
    driver.Advance(0.5);
    EXPECT_NEAR(box.Rect().LocalScale().x, 1.5f, 1e-3);
    driver.Advance(0.25);
    EXPECT_EQ(box.Rect().LocalScale().x, 2);
    EXPECT_THAT(events, ElementsAre("early", "after-interval", "complete"));
    EXPECT_FALSE(seq.IsActive());
}

// The second move takes its start from where the first one ends, not from the 0 that held when it
// was made. At 0.75 s it is halfway from 100 to 40, which is 70.
TEST_F(SequenceTests, ATweenThatFollowsAnotherOnTheSamePropertyStartsWhereTheFirstEnded) {
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(100, 0.5f)).Append(MoveX(40, 0.5f));
    driver.Advance(0.75);
    EXPECT_NEAR(Pos().x, 70, 1e-2);
    driver.Advance(0.25);
    EXPECT_EQ(Pos().x, 40);
}

// The prepended 0.25 s and the tween's own 0.25 s delay add up, so movement starts at 0.5 s and
// ends at 1.0 s. At 0.75 s half of the move is done.
TEST_F(SequenceTests, PrependIntervalAndNestedDelaysMoveItemsLater) {
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(100, 0.5f).SetDelay(0.25f)).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    driver.Advance(0.5);
    EXPECT_NEAR(Pos().x, 0, 1e-3);
    driver.Advance(0.25);
    EXPECT_NEAR(Pos().x, 50, 1e-2);
}

TEST_F(SequenceTests, YoyoLoopsPlayTheSequenceBackAndCallbacksOnlyGoingForwards) {
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(100, 0.5f)).Append(MoveY(100, 0.5f)).InsertCallback(0.75f, Mark("cb"));
    seq.SetLoops(2, LoopType::Yoyo);
    // One pass lasts 1 s, so 1.25 s is 0.25 s into the way back, at position 0.75 s of the
    // timeline: x is still 100 and y is back at 50. The callback at that same position isn't fired
    // a second time.
    driver.Advance(1.25);
    EXPECT_NEAR(Pos().x, 100, 1e-2);
    EXPECT_NEAR(Pos().y, 50, 1e-2);
    driver.Advance(0.75);
    EXPECT_EQ(Pos(), (engine::Vec2{0, 0}));
    EXPECT_THAT(events, ElementsAre("cb"));
}

TEST_F(SequenceTests, RestartLoopsRewindTheTweensAndFireCallbacksAtZeroEachLoop) {
    Sequence seq = Sequence::Create();
    seq.AppendCallback(Mark("begin")).Append(MoveX(100, 0.5f)).Append(MoveX(0, 0.5f));
    seq.SetLoops(3, LoopType::Restart);
    EXPECT_TRUE(events.empty()); // a callback at 0 waits for the first step, like everything else
    // At 1.25 s the second pass is 0.25 s old, so x is 50 again and "begin" has run once for each
    // pass started.
    driver.Advance(1.25);
    EXPECT_NEAR(Pos().x, 50, 1e-2);
    EXPECT_THAT(events, ElementsAre("begin", "begin"));
    // This goes past the 3 s total. The surplus 0.25 s must start no fourth pass.
    driver.Advance(2);
    EXPECT_EQ(Pos().x, 0);
    EXPECT_THAT(events, ElementsAre("begin", "begin", "begin"));
}

TEST_F(SequenceTests, PlayBackwardsAfterCompletionRewindsInReverseOrder) {
    Sequence seq = Sequence::Create();
    seq.Append(MoveX(100, 0.5f)).Append(MoveX(300, 0.5f));
    // Without this the finished sequence would be killed, and there would be nothing left to play
    // backwards.
    seq.SetAutoKill(false);
    driver.Advance(1);
    EXPECT_EQ(Pos().x, 300);
    seq.PlayBackwards();
    // Going back 0.75 s from the end at 1 s reaches position 0.25 s, inside the first move, so x
    // is 50. Both tweens have to be undone, the last one first.
    driver.Advance(0.75);
    EXPECT_NEAR(Pos().x, 50, 1e-2);
    driver.Advance(0.25);
    EXPECT_EQ(Pos().x, 0);
    seq.Restart();
    driver.Advance(0.5);
    EXPECT_EQ(Pos().x, 100);
}

// The inner y move goes up and back in 2 × 0.25 s, so the inner sequence fills 0.5 to 1.0 s of the
// outer one. At 0.75 s y is at its peak of 100, and at 1.0 s it is back at 0.
TEST_F(SequenceTests, NestedTweensAndSequencesRunTheirOwnCallbacksAndLoops) {
    Sequence inner = Sequence::Create();
    inner.Append(MoveY(100, 0.25f).SetLoops(2, LoopType::Yoyo).OnStepComplete(Mark("y step")))
        .AppendCallback(Mark("inner end"));
    Sequence outer = Sequence::Create();
    outer.Append(MoveX(100, 0.5f).OnStart(Mark("x start")).OnComplete(Mark("x complete"))).Append(inner);
    outer.OnComplete(Mark("outer complete"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    driver.Advance(0.75);
    EXPECT_EQ(Pos(), (engine::Vec2{100, 100}));
    driver.Advance(0.25);
    EXPECT_EQ(Pos(), (engine::Vec2{100, 0}));
    EXPECT_THAT(events, ElementsAre("x start", "x complete", "y step", "y step", "inner end", "outer complete"));
}

// Once appended, a tween is no longer found by its own id or target, and only the sequence can end
// it. Killing the sequence ends the tween too and leaves x at 50.
TEST_F(SequenceTests, OwnsItsTweensWhichAnswerOnlyThroughIt) {
    tween::Tween inner = MoveX(100, 0.5f).SetId("inner");
    Sequence seq = Sequence::Create();
    seq.Append(inner).SetId("outer");
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FALSE(tween::Tweens::IsTweening("inner"));
    EXPECT_FALSE(tween::Tweens::IsTweening(box)); // the sequence has no target of its own
    EXPECT_TRUE(tween::Tweens::IsTweening("outer"));
    inner.Kill(); // ignored: the sequence drives it
    driver.Advance(0.25);
    EXPECT_NEAR(Pos().x, 50, 1e-2);
    EXPECT_EQ(tween::Tweens::Kill("outer"), 1);
    EXPECT_FALSE(inner.IsActive());
    driver.Advance(0.5);
    EXPECT_NEAR(Pos().x, 50, 1e-2);
}

TEST_F(SequenceTests, ANestedTweenWhoseTargetDiesSitsOutAndTheRestPlaysOn) {
    engine::Node& other = driver.GetEngine().CreateRoot("Other");
    Sequence seq = Sequence::Create();
    seq.Append(tween::DOAnchorPosX(other, 100, 0.5f)).Join(MoveX(100, 0.5f)).OnComplete(Mark("complete"));
    driver.Advance(0.1);
    engine::DestroyImmediate(other);
    // Capturing starts after the node is destroyed, so the check covers what the tweens log while
    // they play on without it.
    engine::LogCapture log;
    driver.Advance(0.4);
    EXPECT_EQ(Pos().x, 100);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_TRUE(log.Lines().empty()) << log.All();
}

TEST_F(SequenceTests, RefusesTweensItCannotHold) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    Sequence seq = Sequence::Create();
    Sequence other = Sequence::Create();
    tween::Tween endless = MoveX(100, 0.5f).SetLoops(-1);
    tween::Tween held = MoveY(10, 0.5f);
    other.Append(held);
    // Four refusals: an endless tween, one that another sequence already holds, the sequence
    // itself and an empty handle. Appending `seq` to `other` below is the fifth.
    seq.Append(endless).Append(held).Append(seq).Append(tween::Tween());
    seq.Append(other);
    other.Append(seq); // `other` is inside `seq` now: closed, and it would hold its own holder
    EXPECT_EQ(log.Count("refused"), 5u) << log.All();
    EXPECT_FALSE(endless.IsNested());
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f); // only `other` went in
    driver.Frames(1);
    seq.Append(MoveY(0, 1)); // too late: the sequence has started
    engine::Log::SetQuiet(false);
    EXPECT_EQ(log.Count("refused"), 6u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

// The callback sits at 0 and kills the sequence in the middle of a step. The second callback and
// the move must not run, although the time advanced would cover them both.
TEST_F(SequenceTests, CallbackThatKillsItsSequenceStopsEverythingAfterIt) {
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] {
           events.push_back("first");
           seq.Kill();
       })
        .AppendCallback(Mark("second"))
        .Append(MoveX(100, 0.5f));
    driver.Advance(1);
    EXPECT_THAT(events, ElementsAre("first"));
    EXPECT_EQ(Pos().x, 0);
}

} // namespace
