/*
 * Checks the component that builds a tween from a recipe and plays it on a node, here mostly a
 * popup board that scales up. Recipes have autoPlay off unless a test turns it on, so nothing
 * moves until the test calls Restart, as a screen would. The tests then advance the driver and
 * read the board's scale or the group's alpha. They also cover enabling, lookup by id, outside
 * kills, destruction and a recipe that can't be carried out.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Node;
using engine::Vec3;
using tween::Ease;
using tween::TweenAnimation;
using tween::TweenProperty;
using tween::TweenRecipe;

// A linear tween of `property` from `from` to `to`, played by the screen.
TweenRecipe Recipe(TweenProperty property, Vec3 from, Vec3 to, float duration, std::string id) {
    TweenRecipe recipe;
    recipe.property = property;
    recipe.from = from;
    recipe.to = to;
    recipe.duration = duration;
    recipe.ease = Ease::Linear;
    // With autoPlay off the component only sets the start value and waits, so each test decides
    // when the time begins to count.
    recipe.autoPlay = false;
    recipe.id = std::move(id);
    return recipe;
}

// A popup whose board grows from nothing: scale 0 → 1 in 0.5 s.
TweenRecipe BoardRecipe() {
    return Recipe(TweenProperty::Scale, {0, 0, 0}, {1, 1, 1}, 0.5f, "1");
}

class TweenAnimationTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Node& popup = driver.GetEngine().CreateRoot("Popup");
    Node& board = popup.CreateChild("Board");

    // One axis is enough, because the board recipe scales x, y and z alike.
    float Scale() const { return board.Rect().LocalScale().x; }
};

TEST_F(TweenAnimationTests, RestartShowsTheBoardAndPlayBackwardsAfterCompletionTakesItBackToTheStart) {
    auto& anim = board.AddComponent<TweenAnimation>(BoardRecipe());
    EXPECT_EQ(Scale(), 0); // placed at its start when made
    driver.Advance(1);
    EXPECT_EQ(Scale(), 0); // waits for the popup

    anim.Restart();
    driver.Advance(0.25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-3);
    driver.Advance(0.25);
    EXPECT_EQ(Scale(), 1);
    // The tween is still there after its end instead of being killed, which is what lets
    // PlayBackwards close the popup later.
    EXPECT_TRUE(anim.GetTween().IsComplete());

    anim.PlayBackwards();
    // Advancing by the recipe's 0.5 s is just enough to bring the scale from 1 back to 0.
    driver.Advance(anim.Duration());
    EXPECT_EQ(Scale(), 0);
    anim.Restart();
    driver.Advance(0.5);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(TweenAnimationTests, ARestartBeforeTheBoardIsFirstShownIsTheTweenThatClosesIt) {
    board.SetActive(false);
    auto& anim = board.AddComponent<TweenAnimation>(BoardRecipe());
    anim.Restart(); // the screen opens the popup before its board has ever been shown
    board.SetActive(true);
    driver.Advance(0.5);
    EXPECT_EQ(Scale(), 1);
    // Restart on the inactive board and the later activation must share one tween. With a second
    // one, PlayBackwards would turn only one of them around.
    EXPECT_EQ(tween::Tweens::TweensOf(board).size(), 1u);

    anim.PlayBackwards();
    driver.Advance(0.5);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(TweenAnimationTests, PlaysItselfOnEveryEnableWhenAutoPlayIsOn) {
    TweenRecipe recipe = BoardRecipe();
    recipe.autoPlay = true;
    recipe.delay = 0.1f;
    board.AddComponent<TweenAnimation>(recipe);
    // Covers the 0.1 s delay and the 0.5 s of scaling exactly.
    driver.Advance(0.6);
    EXPECT_EQ(Scale(), 1);
    // The popup is switched, not the board: the component on the child also starts over when its
    // parent comes back. The scale returns to 0 at once, and the delay is waited out again before
    // half the growth is seen at 0.35 s.
    popup.SetActive(false);
    popup.SetActive(true);
    EXPECT_EQ(Scale(), 0);
    driver.Advance(0.1 + 0.25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-2);
}

TEST_F(TweenAnimationTests, RestartByIdRestartsOnlyTheMatchingTweensOfTheNode) {
    TweenRecipe fade = Recipe(TweenProperty::Fade, {0, 0, 0}, {1, 0, 0}, 1, "1");
    // The group is added before the fade component, since a fade needs something on the node that
    // can be faded.
    auto& group = board.AddComponent<ui::CanvasGroup>();
    board.AddComponent<TweenAnimation>(fade);
    TweenRecipe other = BoardRecipe();
    other.id = "2";
    board.AddComponent<TweenAnimation>(other);

    // Both animations sit on the same node, so only the id tells them apart. The fade runs for 1 s
    // and stands at 0.5 halfway, while the scale with id "2" stays at its start. An unknown id
    // gives 0.
    EXPECT_EQ(tween::RestartById(board, "1"), 1);
    driver.Advance(0.5);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(tween::RestartById(board, "3"), 0);
}

TEST_F(TweenAnimationTests, ATweenKilledByALookupIsMadeAgainOnRestart) {
    auto& anim = board.AddComponent<TweenAnimation>(BoardRecipe());
    anim.Restart();
    driver.Advance(0.25);
    // A lookup by target reaches the component's tween as well, so the component can find its
    // tween dead at the next Restart. It then builds a new one from the recipe instead of going on
    // from 0.5.
    EXPECT_EQ(tween::Tweens::Kill(board), 1);
    anim.Restart();
    EXPECT_EQ(Scale(), 0); // the recipe's start is set again
    driver.Advance(0.5);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(TweenAnimationTests, DestroyingTheComponentKillsItsTween) {
    auto& anim = board.AddComponent<TweenAnimation>(BoardRecipe());
    anim.Restart();
    // The handle is copied first, because `anim` must not be used once the component is destroyed.
    tween::Tween tween = anim.GetTween();
    engine::DestroyImmediate(anim);
    EXPECT_FALSE(tween.IsActive());
    driver.Advance(0.5);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(TweenAnimationTests, AFadeWithNothingToFadeIsReportedAndMakesNoTween) {
    TweenRecipe fade;
    fade.property = TweenProperty::Fade;
    engine::LogCapture log;
    // Quiet mode keeps the expected message out of the test output, while the capture still
    // receives it.
    engine::Log::SetQuiet(true);
    auto& anim = board.AddComponent<TweenAnimation>(fade);
    // Neither call has a tween to work on, and both must cope with that.
    anim.Restart();
    anim.PlayBackwards();
    engine::Log::SetQuiet(false);
    EXPECT_FALSE(anim.GetTween().IsActive());
    EXPECT_TRUE(log.Contains("nothing on the node can be faded"));
}

} // namespace
