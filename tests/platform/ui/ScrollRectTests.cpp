/*
 * Drives a vertical scroll view through its setters and through simulated drags, then reads back
 * the content's offset and the normalized position. The fixture builds the view, its content and
 * the scroll component in that order, since each initialiser uses the member before it. With 1400
 * units of content in a 400-unit view, 1000 can be scrolled, so an offset y gives a normalized
 * position of 1 - y / 1000. Inertia is off unless a test turns it on, which keeps drag results
 * exact.
 */
#include "UiFixture.h"

#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

#include <gmock/gmock.h>

using engine::Node;

namespace {

// Hears the end of a drag of the scroll view it sits beside, as the chat lists' helpers do.
class EndOfDragListener : public engine::Component, public ui::IEndDragHandler {
public:
    void OnEndDrag(ui::PointerEventData&) override { ++ends; }
    int ends = 0;
};

// A 400×400 viewport centred at (960, 540) with content 400 wide and 1400 tall, anchored to the top.
class ScrollRectTests : public UiFixture {
protected:
    Node& view = Box(canvas, "History", {960, 540}, {400, 400});
    Node& content = MakeContent();
    ui::ScrollRect& scroll = MakeScroll();
    std::vector<engine::Vec2> changes;

    Node& MakeContent() {
        Node& node = view.CreateChild("Content");
        // Anchors and pivot both sit on the top edge, so the anchored y is the distance scrolled:
        // 0 at the top and growing as the content moves up. A zero width delta makes the content
        // as wide as the view.
        node.Rect().SetAnchors({0, 1}, {1, 1});
        node.Rect().SetPivot({0.5f, 1});
        node.Rect().SetSizeDelta({0, 1400});
        node.Rect().SetAnchoredPosition({0, 0});
        return node;
    }
    ui::ScrollRect& MakeScroll() {
        view.AddComponent<ui::Mask>();
        auto& s = view.AddComponent<ui::ScrollRect>();
        s.SetContent(&content);
        s.SetHorizontal(false);
        s.SetInertia(false);
        // The handler writes to a vector declared after the scroll member, so nothing may raise
        // the event while this function runs.
        s.onValueChanged.Connect(s, [this](engine::Vec2 p) { changes.push_back(p); });
        return s;
    }
};

TEST_F(ScrollRectTests, NormalizedPositionReadsAndMovesTheContent) {
    driver.Frames(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1); // at the top
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 1000, 1e-3);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-5);
    scroll.SetVerticalNormalizedPosition(0.25f);
    // A position of 0.25 leaves three quarters of the range above the view: 0.75 * 1000 = 750.
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 750, 1e-3);
    driver.Frames(1);
    // The two moves made since the last frame are reported once, with the final position.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes.back().y, 0.25f, 1e-5);
}

TEST_F(ScrollRectTests, DraggingUpScrollsTowardsTheBottom) {
    // The drag begins where the pointer passes the threshold; the content follows from there.
    driver.Drag("Canvas/History", {{960, 590}, {960, 740}});
    // The move to 590 starts the drag and does not scroll; the next one gives 740 - 590 = 150.
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.85f, 1e-4);
    EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(ScrollRectTests, AComponentBesideTheScrollViewHearsTheEndOfTheDrag) {
    auto& listener = view.AddComponent<EndOfDragListener>();
    driver.Drag("Canvas/History", {{960, 590}, {960, 640}});
    EXPECT_EQ(listener.ends, 1);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 50, 1e-3); // the scroll view moved as well
}

TEST_F(ScrollRectTests, ClampedContentStopsAtItsEnds) {
    scroll.SetMovementType(ui::MovementType::Clamped);
    // Pulling down at the top would take the offset below 0, and the second drag would take it
    // past 1000. Both are held at the limit.
    driver.Drag("Canvas/History", {{960, 520}, {960, 300}});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-5);
    driver.Drag("Canvas/History", {{960, 560}, {960, 560 + 2000}});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-5);
}

TEST_F(ScrollRectTests, ElasticContentSpringsBackAfterBeingPulledPastItsEnd) {
    driver.Drag("Canvas/History", {{960, 520}, {960, 320}});
    float pulled = content.Rect().AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200); // follows the finger less than all the way
    driver.Advance(1.0);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollRectTests, InertiaCarriesTheContentOnAndSlowsDown) {
    scroll.SetInertia(true);
    driver.Drag("Canvas/History", {{960, 560}, {960, 580}, {960, 600}});
    float released = content.Rect().AnchoredPosition().y;
    driver.Frames(1);
    float next = content.Rect().AnchoredPosition().y;
    EXPECT_GT(next, released);
    driver.Advance(3);
    // Exact zero is expected: the motion has to stop, not just fade to a tiny speed.
    EXPECT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ScrollRectTests, ContentShorterThanTheViewHasNothingToScroll) {
    // With 100 units in a 400-unit view there is no range to divide by, so a position of 0.5 has
    // to leave the content at its top, and a drag has to settle back there.
    content.Rect().SetSizeDelta({0, 100});
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 0, 1e-3);
    driver.Drag("Canvas/History", {{960, 560}, {960, 700}});
    driver.Advance(1.0);
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 0, 1e-3);
}

} // namespace
