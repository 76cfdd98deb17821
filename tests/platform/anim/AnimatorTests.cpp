/*
 * Steps an animator through engine frames of a sixtieth of a second and checks its state, its
 * normalized time and its finish signals. The fixture connects the finish signal to a list of
 * state names, and the shared set-up adds a show state that records each time it is sampled.
 * Parameters are set first and take effect through transitions when frames run, whereas playing a
 * state directly acts at once.
 */
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using anim::Animator;
using anim::Condition;
using anim::ConditionMode;
using anim::ParameterType;
using anim::Transition;
using testing::ElementsAre;

class AnimatorTests : public testing::Test {
protected:
    // Declared first because the node and the animator below are references into its engine; it is
    // built before them and destroyed after the lists.
    engine::TestDriver driver;
    engine::Node& popup = driver.GetEngine().CreateRoot("Popup");
    Animator& animator = popup.AddComponent<Animator>();
    std::vector<std::string> finished;
    // The normalized times at which the show state was sampled, in order.
    std::vector<float> looks;

    AnimatorTests() {
        animator.stateFinished.Connect(animator, [this](const std::string& state) { finished.push_back(state); });
    }

    // The popup set-up of the panels: "open" drives show and hide; hide is show played backwards unless given.
    void SetUpShowHide(float showSeconds, float hideSeconds = 0) {
        // The first state added is the one the machine starts in.
        animator.AddState("closed", 0);
        animator.AddState("show", showSeconds).sample = [this](float t) { looks.push_back(t); };
        if (hideSeconds > 0) {
            animator.AddState("hide", hideSeconds);
        } else {
            // Same length as show, not looped, at speed -1: it starts at 1 and ends at 0.
            animator.AddState("hide", showSeconds, false, -1);
        }
        animator.AddParameter("open", ParameterType::Bool);
        // This transition names no source state and takes the machine from "closed" to "show".
        animator.AddTransition({"", "show", {{"open", ConditionMode::If}}, {}});
        animator.AddTransition({"show", "hide", {{"open", ConditionMode::IfNot}}, {}});
    }
};

TEST_F(AnimatorTests, OpenFlagPlaysShowForItsDurationAndHideAsShowBackwards) {
    SetUpShowHide(0.5f);
    driver.Frames(1);
    EXPECT_EQ(animator.CurrentState(), "closed");
    // Drops whatever the zero-length "closed" state raised in the first frame, so the checks below
    // see only show and hide.
    finished.clear();

    animator.SetBool("open", true);
    // Stops one frame short: 29 of the 30 frames that make half a second. The frame that enters
    // the state already counts towards its time.
    driver.Advance(0.5 - 1.0 / 60);
    EXPECT_EQ(animator.CurrentState(), "show");
    EXPECT_FALSE(animator.IsFinished());
    EXPECT_TRUE(finished.empty());
    driver.Frames(1);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_THAT(finished, ElementsAre("show"));
    EXPECT_EQ(looks.back(), 1.0f);

    animator.SetBool("open", false);
    driver.Frames(1);
    EXPECT_EQ(animator.CurrentState(), "hide");
    // One frame is 1/60 s, which is 1/30 of the half second, so the time reads about 0.967.
    EXPECT_NEAR(animator.NormalizedTime(), 1 - 1.0 / 30, 1e-4); // runs from the end towards the start
    driver.Advance(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_THAT(finished, ElementsAre("show", "hide"));
    driver.Advance(1.0);
    EXPECT_THAT(finished, ElementsAre("show", "hide")); // raised once, then the last frame holds
}

TEST_F(AnimatorTests, HideMayBeItsOwnForwardAnimation) {
    SetUpShowHide(0.5f, 0.25f);
    animator.SetBool("open", true);
    driver.Advance(0.5);
    animator.SetBool("open", false);
    driver.Advance(0.25);
    EXPECT_THAT(finished, ElementsAre("show", "hide"));
    // A forward hide ends at 1, where the backward one ends at 0.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTests, PlayAndPlayBackwardsRestartAStateInEitherDirection) {
    SetUpShowHide(0.5f);
    // Without the flag, the transition from show to hide would take the machine out of the state
    // played by hand.
    animator.SetBool("open", true);
    animator.Play("show");
    EXPECT_EQ(looks.back(), 0.0f); // the first look is put on at once
    driver.Advance(0.25);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4);
    animator.PlayBackwards("show");
    // Playing backwards starts from the end and not from the half reached so far.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(animator.CurrentDuration(), 0.5f);
    driver.Advance(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    // The forward run was cut off halfway and raised nothing; this one entry comes from the
    // backward run.
    EXPECT_THAT(finished, ElementsAre("show"));

    animator.SetSpeed(2);
    animator.Play("show");
    // Half a second at speed 2 lasts a quarter.
    EXPECT_FLOAT_EQ(animator.CurrentDuration(), 0.25f);
    driver.Advance(0.25);
    EXPECT_THAT(finished, ElementsAre("show", "show"));
}

TEST_F(AnimatorTests, TriggersAreConsumedAndExitTimesWaitForTheState) {
    animator.AddState("idle", 1, true);
    animator.AddState("spin", 0.5f);
    // The trigger shares its name with a state; the two are looked up separately.
    animator.AddParameter("spin", ParameterType::Trigger);
    animator.AddTransition({"idle", "spin", {{"spin", ConditionMode::If}}, {}});
    // With no conditions, the exit time of 1.0 alone holds this transition back until spin has run
    // its full length.
    animator.AddTransition({"spin", "idle", {}, 1.0f});

    driver.Advance(2.5);
    EXPECT_EQ(animator.CurrentState(), "idle"); // a looped state never finishes
    // Two and a half rounds of a one-second loop leave the time at half.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3);
    EXPECT_TRUE(finished.empty());

    animator.SetTrigger("spin");
    driver.Frames(1);
    EXPECT_EQ(animator.CurrentState(), "spin");
    // With the frame above this makes 30 frames, so spin finishes and idle takes over within the
    // same step.
    driver.Advance(0.5 - 1.0 / 60);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_THAT(finished, ElementsAre("spin"));
    driver.Advance(1.0);
    EXPECT_EQ(animator.CurrentState(), "idle"); // the trigger went with the first spin
}

TEST_F(AnimatorTests, NumberConditionsCompareWithTheirThreshold) {
    struct Case {
        ConditionMode mode;
        float threshold;
        int value;
        bool moves;
    };
    // The pairs with equal numbers pin the boundary: 3 is not greater than 3.
    const Case cases[] = {
        {ConditionMode::Greater, 2, 3, true}, {ConditionMode::Greater, 3, 3, false},
        {ConditionMode::Less, 3, 2, true},    {ConditionMode::Equals, 3, 3, true},
        {ConditionMode::Equals, 3, 4, false}, {ConditionMode::NotEqual, 3, 4, true},
    };
    for (const Case& c : cases) {
        engine::Node& node = driver.GetEngine().CreateRoot("Case");
        auto& machine = node.AddComponent<Animator>();
        // Both states loop and the transition has no exit time, so only the comparison can cause a
        // move.
        machine.AddState("a", 1, true);
        machine.AddState("b", 1, true);
        machine.AddParameter("level", ParameterType::Int);
        machine.AddParameter("ratio", ParameterType::Float);
        // Both parameters get the same value, mode and threshold, so each case covers the int and
        // the float comparison together.
        machine.AddTransition({"a", "b", {{"level", c.mode, c.threshold}, {"ratio", c.mode, c.threshold}}, {}});
        machine.SetInteger("level", c.value);
        machine.SetFloat("ratio", static_cast<float>(c.value));
        driver.Frames(1);
        EXPECT_EQ(machine.IsInState("b"), c.moves) << static_cast<int>(c.mode) << " " << c.threshold;
        // Removed at once, so the next round's node of the same name starts alone.
        engine::DestroyImmediate(node);
    }
}

TEST_F(AnimatorTests, TimeHoldsWhileTheNodeIsInactiveAndStateStays) {
    SetUpShowHide(0.5f);
    animator.SetBool("open", true);
    animator.Play("show");
    driver.Advance(0.25);
    popup.SetActive(false);
    // This second is twice the length of show; if it counted, the state would have finished.
    driver.Advance(1.0);
    popup.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "show");
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4);
    // The quarter second left over from before the pause is enough to finish.
    driver.Advance(0.25);
    EXPECT_THAT(finished, ElementsAre("show"));
}

TEST_F(AnimatorTests, UnknownNamesAndWrongTypesAreLoggedAndIgnored) {
    SetUpShowHide(0.5f);
    engine::LogCapture log;
    // Quiet covers just the three faulty calls, whose messages the capture still has to hold.
    engine::Log::SetQuiet(true);
    animator.SetBool("visible", true);
    // "open" exists but as a bool, so this must not raise it; otherwise show would become due.
    animator.SetTrigger("open");
    animator.Play("bounce");
    engine::Log::SetQuiet(false);
    EXPECT_FALSE(animator.GetBool("open"));
    EXPECT_EQ(animator.CurrentState(), "closed");
    EXPECT_TRUE(log.Contains("no parameter 'visible'"));
    EXPECT_TRUE(log.Contains("'open' is a bool, not a trigger"));
    EXPECT_TRUE(log.Contains("no state 'bounce'"));
}

} // namespace
