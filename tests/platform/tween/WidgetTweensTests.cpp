/*
 * Drives tweens on real UI components with simulated time. A test starts a tween, moves the clock
 * with driver.Advance and reads the component itself, part way and at the end, so no value depends
 * on real time. The fixture supplies a fresh engine and canvas root for each test. Besides plain
 * fades, the tests cover a target that goes away while its tween runs and a second scroll request
 * that arrives during the first.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using tween::Ease;

class WidgetTweensTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Node& canvas = driver.GetEngine().CreateRoot("Canvas");
};

TEST_F(WidgetTweensTests, FadesAnImageAndColoursAText) {
    auto& image = canvas.CreateChild("Banner").AddComponent<ui::Image>();
    auto& text = canvas.CreateChild("Notice").AddComponent<ui::Text>();
    image.SetColor({1, 0, 0, 1});
    tween::DOFade(image, 0, 2).SetEase(Ease::Linear);
    // The tween starts from the colour the text already has; red passes 0.5 at half time on its
    // way from 1 to 0.
    tween::DOColor(text, {0, 0, 1, 0.5f}, 2).SetEase(Ease::Linear);
    driver.Advance(1);
    EXPECT_NEAR(image.Color().a, 0.5f, 1e-3);
    EXPECT_EQ(image.Color().r, 1); // a fade leaves the colour alone
    EXPECT_NEAR(text.Color().r, 0.5f, 1e-3);
    driver.Advance(1);
    // At the end the comparison is exact, so the last step must land on the target value and not
    // merely come close.
    EXPECT_EQ(image.Color(), (engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(text.Color(), (engine::Color{0, 0, 1, 0.5f}));
}

TEST_F(WidgetTweensTests, FadesACanvasGroupAndEndsWhenItIsDestroyed) {
    Node& panel = canvas.CreateChild("Panel");
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    tween::Tween fade = tween::DOFade(group, 0, 1).SetEase(Ease::Linear);
    driver.Advance(0.5);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3);
    EXPECT_TRUE(tween::Tweens::IsTweening(group));
    // The fade still has half a second to run; the following frame gives the tween its chance to
    // notice that its target is gone.
    engine::DestroyImmediate(group);
    driver.Frames(1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(WidgetTweensTests, ScrollsToTheTopAndASecondRequestCompletesTheFirstWithoutItsCallback) {
    Node& view = canvas.CreateChild("History");
    view.Rect().SetSizeDelta({400, 400});
    Node& content = view.CreateChild("Content");
    content.Rect().SetAnchors({0, 1}, {1, 1});
    content.Rect().SetPivot({0.5f, 1});
    // A content of 1400 in a view of 400 leaves 1000 units to scroll; position 0 shows the bottom
    // and 1 the top.
    content.Rect().SetSizeDelta({0, 1400});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Without inertia the tween alone moves the content, so the positions read below come from it.
    scroll.SetInertia(false);
    scroll.SetVerticalNormalizedPosition(0);
    bool completed = false;

    // What a scroll helper does: a view that is being tweened is completed instead of scrolled again.
    auto scrollToTop = [&] {
        if (tween::Tweens::IsTweening(scroll)) {
            tween::Tweens::Complete(scroll, false);
            return;
        }
        tween::DOVerticalNormalizedPos(scroll, 1, 1).OnComplete([&] { completed = true; });
    };
    scrollToTop();
    driver.Advance(0.5);
    float halfway = scroll.VerticalNormalizedPosition();
    // No ease is set here, so the default one runs; it is already past the middle at half time.
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1.0f);
    scrollToTop();
    // Completing jumps straight to the end value, while the false passed to Complete keeps the
    // OnComplete callback from running.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween::Tweens::IsTweening(scroll));
}

} // namespace
