/*
 * Steps skeleton animations and particle effects through simulated frames and checks when they
 * end. The skeleton fixture registers "win" at two seconds and turns completion events into
 * "track:name" strings, so one comparison covers order, track and count. The particle test needs
 * no listener: it polls the playing state after time passes or its node is switched on or off.
 */
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Time.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class SkeletonAnimationTests : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& hero = driver.GetEngine().CreateRoot("Hero");
    anim::SkeletonAnimation& skeleton = hero.AddComponent<anim::SkeletonAnimation>();
    std::vector<std::string> completed;

    SkeletonAnimationTests() {
        skeleton.SetAnimationDuration("win", 2.0f);
        skeleton.complete.Connect(skeleton, [this](int track, const std::string& name) {
            completed.push_back(std::to_string(track) + ":" + name);
        });
    }
};

TEST_F(SkeletonAnimationTests, CompletesAfterTheRegisteredDurationAndHoldsTheName) {
    skeleton.SetAnimation(0, "win", false);
    // Stops one 1/60 s frame short of the two seconds, so the single frame that follows must be
    // the one that completes the animation.
    driver.Advance(2.0 - 1.0 / 60);
    EXPECT_TRUE(completed.empty());
    driver.Frames(1);
    EXPECT_THAT(completed, ElementsAre("0:win"));
    driver.Advance(5.0);
    EXPECT_THAT(completed, ElementsAre("0:win"));
    EXPECT_EQ(skeleton.CurrentAnimation(), "win");
}

TEST_F(SkeletonAnimationTests, ALoopCompletesEveryLapAndUnregisteredAnimationsLastOneSecond) {
    skeleton.SetAnimation(1, "idle", true);
    driver.Advance(3.0);
    // "idle" has no registered duration, so a lap takes one second and 3.0 s gives three
    // completions.
    EXPECT_THAT(completed, ElementsAre("1:idle", "1:idle", "1:idle"));
    EXPECT_TRUE(skeleton.IsLooping(1));
    EXPECT_EQ(skeleton.CurrentAnimation(0), "");
}

TEST_F(SkeletonAnimationTests, TimeScaleAndGameTimeSetThePace) {
    // Doubles the pace: the two-second "win" ends after 1.0 s.
    skeleton.SetTimeScale(2);
    skeleton.SetAnimation(0, "win", false);
    driver.Advance(1.0);
    EXPECT_THAT(completed, ElementsAre("0:win"));

    skeleton.SetAnimation(0, "win", false);
    // With game time stopped, five seconds of frames move nothing, so the list still holds just
    // the entry from the first run.
    engine::Time::SetTimeScale(0);
    driver.Advance(5.0);
    EXPECT_THAT(completed, ElementsAre("0:win"));
}

TEST_F(SkeletonAnimationTests, ReplacingAnAnimationInACompletionListenerIsSafe) {
    // Connected beside the fixture's listener, which still records. This one changes tracks while
    // completions are being reported, the moment at which stale track data would show.
    skeleton.complete.Connect(skeleton, [this](int track, const std::string& name) {
        if (name == "win") {
            skeleton.SetAnimation(track, "idle", true);
            skeleton.ClearTrack(2);
        }
    });
    skeleton.SetAnimation(0, "win", false);
    skeleton.SetAnimation(2, "spark", false);
    skeleton.SetAnimationDuration("spark", 2.0f);
    driver.Advance(2.0);
    // "spark" ended in the same frame as "win", but its track was cleared first.
    EXPECT_THAT(completed, ElementsAre("0:win"));
    EXPECT_EQ(skeleton.CurrentAnimation(0), "idle");
    // The loop began at the 2.0 s mark, so its first one-second lap ends at 3.0 s.
    driver.Advance(1.0);
    EXPECT_THAT(completed, ElementsAre("0:win", "0:idle"));
}

TEST(ParticleEffectTests, PlaysForItsDurationLoopsUntilStoppedAndStopsWhenHidden) {
    engine::TestDriver driver;
    engine::Node& node = driver.GetEngine().CreateRoot("Light");
    auto& effect = node.AddComponent<anim::ParticleEffect>();
    EXPECT_TRUE(effect.IsPlaying()); // shown, so started
    effect.SetDuration(0.5f);
    driver.Advance(0.5);
    EXPECT_FALSE(effect.IsPlaying());

    effect.SetLoop(true);
    effect.Play();
    // Four times the duration, so an effect that ignored the loop flag would have stopped.
    driver.Advance(2.0);
    EXPECT_TRUE(effect.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());

    effect.SetPlayOnEnable(false);
    node.SetActive(true);
    EXPECT_FALSE(effect.IsPlaying());
}

} // namespace
