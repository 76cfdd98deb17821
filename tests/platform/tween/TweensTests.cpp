/*
 * Checks the static lookups and bulk operations that find tweens by id or target, and the options
 * shared by all tweens. Tests start named tweens on two nodes, act on them through the static
 * calls, then compare the returned count, the positions and the recorded events. A returned count
 * is the number of tweens the call itself acted on. The last test runs with no engine at all.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using tween::Tweens;

class TweensTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& a = driver.GetEngine().CreateRoot("A");
    engine::Node& b = driver.GetEngine().CreateRoot("B");
    std::vector<std::string> events;

    // Records only completion and kill, each with the given name, so the list shows which tween
    // ended, how, and in what order. No ease is set, so positions midway follow the default ease.
    tween::Tween Move(engine::Node& node, std::string name) {
        return tween::DOAnchorPosX(node, 100, 1.0f)
            .OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
    }
};

TEST_F(TweensTests, FindsTweensByIdAndByTargetRunningOrPaused) {
    tween::Tween first = Move(a, "first").SetId("notifyAllText");
    Move(a, "second");
    Move(b, "third").SetId("notifyAllText");
    EXPECT_TRUE(Tweens::IsTweening("notifyAllText"));
    EXPECT_FALSE(Tweens::IsTweening("notifyAllRtf"));
    EXPECT_EQ(Tweens::TweensOf(a).size(), 2u);
    EXPECT_EQ(Tweens::TweensById("notifyAllText").size(), 2u);
    // Handles compare equal when they stand for the same tween, and the lookup lists the one
    // created first at the front.
    EXPECT_EQ(Tweens::TweensOf(a).front(), first);

    EXPECT_EQ(Tweens::Pause(a), 2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // With true, only tweens that are playing count. Paused ones are still found without it.
    EXPECT_FALSE(Tweens::IsTweening(a, true));
    EXPECT_TRUE(Tweens::TweensOf(a, true).empty());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    EXPECT_EQ(Tweens::Play(a), 2);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 3);
}

TEST_F(TweensTests, KillByIdLeavesValuesWhereTheyAreAndKillCompletingRunsCompletion) {
    Move(a, "a").SetId("fire1");
    Move(b, "b").SetId("fire2");
    driver.Advance(0.5);
    // Kept for comparison: a plain kill must leave this value untouched, whatever the ease made of
    // it after half a second.
    float aBefore = a.Rect().AnchoredPosition().x;
    EXPECT_EQ(Tweens::Kill("fire1"), 1);
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(a.Rect().AnchoredPosition().x, aBefore);
    EXPECT_EQ(b.Rect().AnchoredPosition().x, 100);
    EXPECT_THAT(events, ElementsAre("a kill", "b complete", "b kill"));
    // A killed tween is no longer found under its id, so a second kill counts 0.
    EXPECT_EQ(Tweens::Kill("fire1"), 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweensTests, CompleteByTargetWithoutCallbacksJumpsToTheEnd) {
    Move(a, "a");
    driver.Advance(0.25);
    // The callbacks are left out, yet the kill through auto-kill is still recorded.
    EXPECT_EQ(Tweens::Complete(a, false), 1);
    EXPECT_EQ(a.Rect().AnchoredPosition().x, 100);
    EXPECT_THAT(events, ElementsAre("a kill"));
    EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweensTests, AChangedIdIsFoundUnderItsNewName) {
    tween::Tween move = Move(a, "a").SetId("old");
    // The lookup has to drop the old key as well as add the new one. The same goes for the target
    // changed below.
    move.SetId("new");
    EXPECT_FALSE(Tweens::IsTweening("old"));
    EXPECT_TRUE(Tweens::IsTweening("new"));
    move.SetTarget(b);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
}

TEST_F(TweensTests, ACallbackThatKillsTheNextTweenOfTheLookupIsRespected) {
    // Replaces the recorder from Move, which is why no "first complete" shows up. The kill by id
    // hits both tweens while Complete is still walking through its matches.
    Move(a, "first").SetId("same").OnComplete([] { Tweens::Kill("same"); });
    Move(b, "second").SetId("same");
    EXPECT_EQ(Tweens::Complete("same"), 1); // the first one's completion killed the second
    EXPECT_THAT(events, ElementsAre("first kill", "second kill"));
}

TEST_F(TweensTests, PauseAllPlayAllAndKillAll) {
    Move(a, "a");
    Move(b, "b");
    EXPECT_EQ(Tweens::PauseAll(), 2);
    // Half a second passes while both are paused, and x must still be 0.
    driver.Advance(0.5);
    EXPECT_EQ(a.Rect().AnchoredPosition().x, 0);
    EXPECT_EQ(Tweens::PlayAll(), 2);
    // With true, each tween jumps to its end before it is killed, so x is 100 although no time has
    // passed since PlayAll.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(b.Rect().AnchoredPosition().x, 100);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweensTests, PauseWithinPausesOnlyTheTweensOfOneTree) {
    // The card is two levels below `a`, so the call must look through the whole tree and not just
    // at direct children.
    engine::Node& card = a.CreateChild("Hand").CreateChild("Card");
    tween::Tween own = Move(card, "card");
    tween::Tween other = Move(b, "b");
    // A sequence has no target of its own: it is the tree's through the tween it holds.
    tween::Sequence flight = tween::Sequence::Create();
    flight.Append(tween::DOAnchorPosY(card, 50, 1.0f));

    // Counts the card's own tween and the sequence, but not the tween on `b`.
    EXPECT_EQ(Tweens::PauseWithin(a), 2);
    EXPECT_FALSE(own.IsPlaying());
    EXPECT_FALSE(flight.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    driver.Advance(0.5);
    EXPECT_EQ(card.Rect().AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_GT(b.Rect().AnchoredPosition().x, 0);
}

TEST_F(TweensTests, InitTakesTheFirstOptionsOnly) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    Tweens::Init({false, true, tween::LogBehaviour::ErrorsOnly});
    // Each value differs from the first call, so any option taken over from here would show. The
    // second call is ignored without a message.
    Tweens::Init({true, false, tween::LogBehaviour::Verbose});
    engine::Log::SetQuiet(false);
    const tween::TweenOptions& options = tween::CurrentManager().Options();
    EXPECT_FALSE(options.recycleAllByDefault);
    EXPECT_TRUE(options.useSafeMode);
    EXPECT_EQ(options.logBehaviour, tween::LogBehaviour::ErrorsOnly);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweensTests, WithoutSafeModeADestroyedTargetIsReportedAndStillEndsQuietly) {
    // The second option is safe mode, switched off here. The destroyed target is then logged, but
    // the tween ends just as it does otherwise, without running callbacks.
    Tweens::Init({false, false, tween::LogBehaviour::Default});
    tween::Tween move = Move(a, "a");
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    engine::DestroyImmediate(a);
    driver.Frames(1);
    engine::Log::SetQuiet(false);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("target was destroyed"));
}

TEST_F(TweensTests, TheDefaultEaseCanBeChangedForNewTweens) {
    EXPECT_EQ(Tweens::DefaultEase(), tween::Ease::OutQuad);
    // Has to be set before the tween is made. Halfway x is then 50, where OutQuad would give 75.
    Tweens::SetDefaultEase(tween::Ease::Linear);
    tween::DOAnchorPosX(a, 100, 1.0f);
    driver.Advance(0.5);
    EXPECT_NEAR(a.Rect().AnchoredPosition().x, 50, 1e-2);
}

// Uses no fixture, so there is no driver and no engine. The calls must answer with false or 0
// instead of needing a running manager.
TEST(TweensWithoutEngine, LookupsFindNothing) {
    EXPECT_FALSE(Tweens::IsTweening("any"));
    EXPECT_EQ(Tweens::Kill("any"), 0);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

} // namespace
