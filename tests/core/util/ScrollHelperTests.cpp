/*
 * Drives the ScrollHelper routines on a real scroll view inside a test engine, stepping frames and
 * time by hand. A helper returns a routine that the host component has to start; after the frame
 * it tweens the normalized position, where 0 is the bottom or left edge and 1 the top. The later
 * tests cover what happens when the view already has a tween or is gone.
 */
#include "core/util/ScrollHelper.h"

#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using core::ScrollHelper;
using engine::Node;

class Host : public engine::Component {};

// A history list: a 400 × 400 view over 1400 units of rows, scrolled to the bottom-left.
class ScrollHelperTests : public testing::Test {
protected:
    ScrollHelperTests() {
        view.Rect().SetSizeDelta({400, 400});
        Node& content = view.CreateChild("Content");
        content.Rect().SetAnchors({0, 1}, {0, 1});
        content.Rect().SetPivot({0, 1});
        content.Rect().SetSizeDelta({1400, 1400});
        scroll.SetContent(&content);
        // Without inertia the view does not drift by itself, so the positions read later come from
        // the tweens.
        scroll.SetInertia(false);
        scroll.SetNormalizedPosition({0, 0});
    }

    float Vertical() const { return scroll.VerticalNormalizedPosition(); }

    // Members are initialized in this order, and each reference below comes from one above it:
    // canvas from the driver's engine, view from canvas, scroll from view. Reordering them would
    // use a reference before it is bound.
    engine::TestDriver driver;
    Node& canvas = driver.GetEngine().CreateRoot("Canvas");
    Host& host = canvas.AddComponent<Host>();
    Node& view = canvas.CreateChild("History");
    ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
};

TEST_F(ScrollHelperTests, NothingHappensUntilTheRoutineIsStartedAndThenOnlyAfterTheFrame) {
    engine::Routine pending = ScrollHelper::ScrollToTop(scroll, 1);
    driver.Frames(2);
    EXPECT_FALSE(tween::Tweens::IsTweening(scroll));

    host.StartRoutine(std::move(pending));
    EXPECT_FALSE(tween::Tweens::IsTweening(scroll));
    driver.Frames(1);
    EXPECT_TRUE(tween::Tweens::IsTweening(scroll));
    driver.Advance(1.1);
    EXPECT_NEAR(Vertical(), 1, 1e-4);
}

TEST_F(ScrollHelperTests, EachHelperScrollsItsAxisToItsEdge) {
    // Starts at the right edge and half height, so both axes have a way to go and a helper that
    // does nothing fails.
    scroll.SetNormalizedPosition({1, 0.5f});
    host.StartRoutine(ScrollHelper::ScrollToBottom(scroll, 1));
    driver.Advance(1.1);
    EXPECT_NEAR(Vertical(), 0, 1e-4);
    host.StartRoutine(ScrollHelper::ScrollToLeft(scroll, 1));
    driver.Advance(1.1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-4);
    EXPECT_NEAR(Vertical(), 0, 1e-4);
}

TEST_F(ScrollHelperTests, TheScrollUsesTheLibrarysDefaultEase) {
    tween::Tweens::SetDefaultEase(tween::Ease::Linear);
    host.StartRoutine(ScrollHelper::ScrollToTop(scroll, 1));
    driver.Frames(1);
    // At a linear ease, half of the one-second scroll covers half the way from 0 to 1. The
    // tolerance leaves room for a frame's step.
    driver.Advance(0.5);
    EXPECT_NEAR(Vertical(), 0.5f, 0.02f);
}

TEST_F(ScrollHelperTests, ASecondRequestCompletesTheRunningScrollAndStartsNothing) {
    host.StartRoutine(ScrollHelper::ScrollToTop(scroll, 1));
    driver.Advance(0.25);
    // Shows that the first scroll is still under way, so the 1 read below comes from its forced
    // completion and not from its normal end.
    ASSERT_LT(Vertical(), 0.9f);
    host.StartRoutine(ScrollHelper::ScrollToBottom(scroll, 1));
    driver.Frames(1);
    EXPECT_NEAR(Vertical(), 1, 1e-4); // the first scroll's end, not the bottom
    EXPECT_FALSE(tween::Tweens::IsTweening(scroll));
    driver.Advance(1);
    EXPECT_NEAR(Vertical(), 1, 1e-4);
}

TEST_F(ScrollHelperTests, AnotherTweenOnTheViewEndsAtItsValueWithoutItsCallback) {
    bool completed = false;
    // Paused with five seconds to run, this tween cannot reach 0.6 by itself within one frame;
    // only the scroll request can put the view there.
    tween::DOVerticalNormalizedPos(scroll, 0.6f, 5).OnComplete([&] { completed = true; }).Pause();
    host.StartRoutine(ScrollHelper::ScrollToTop(scroll, 1));
    driver.Frames(1);
    EXPECT_NEAR(Vertical(), 0.6f, 1e-4);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween::Tweens::IsTweening(scroll));
}

TEST_F(ScrollHelperTests, AViewDestroyedBeforeTheEndOfTheFrameIsLeftAlone) {
    host.StartRoutine(ScrollHelper::ScrollToTop(scroll, 1));
    engine::DestroyImmediate(view);
    driver.Frames(2);
    // The total is counted because the scroll reference dangles once its view is destroyed.
    EXPECT_EQ(tween::Tweens::TotalActiveTweens(), 0);
}

} // namespace
