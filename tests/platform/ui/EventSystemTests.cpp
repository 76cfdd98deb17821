/*
 * Feeds pointer input to the engine and checks which handlers it reaches, in which order. Input is
 * either queued as raw events with Push and Gesture, which work by position, or sent with
 * driver.Click and driver.Drag, which work by node path. Queued events wait until a frame runs.
 * Results come back through a journal shared by the recorders, through counters on components, or
 * through button listeners. Boxes are given by centre and size, so a box at 500 that is 200 wide
 * covers 400 to 600.
 */
#include "PointerRecorder.h"
#include "UiFixture.h"

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"

#include <gmock/gmock.h>

#include <stdexcept>

using engine::Node;
using engine::PointerAction;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Lifts itself out of the ray while dragged and follows the pointer, as the hand's cards do.
class DraggedCard : public engine::Component,
                    public ui::IBeginDragHandler,
                    public ui::IDragHandler,
                    public ui::IEndDragHandler {
public:
    // The image is dereferenced without a check, so a node with this component must have one.
    void OnBeginDrag(ui::PointerEventData&) override { GetComponent<ui::Image>()->SetRaycastTarget(false); }
    void OnDrag(ui::PointerEventData& data) override { Rect().SetWorldPosition({data.position.x, data.position.y, 0}); }
    // Rays are caught again after the drop, so the card can be picked up a second time.
    void OnEndDrag(ui::PointerEventData&) override { GetComponent<ui::Image>()->SetRaycastTarget(true); }
};

// Handles the press but not the click, which shows that the two can end up at different nodes.
class OnlyDown : public engine::Component, public ui::IPointerDownHandler {
public:
    void OnPointerDown(ui::PointerEventData&) override { ++downs; }
    int downs = 0;
};

// Plays a component whose handler fails, to see whether input survives it.
class ThrowsOnClick : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

class EventSystemTests : public UiFixture {
protected:
    // One list shared by the recorders of a test, so entries from several nodes stand in the order
    // in which they happened, written as "Node.event".
    PointerRecorder::Journal journal = std::make_shared<std::vector<std::string>>();

    PointerRecorder& Recorded(Node& node) { return node.AddComponent<PointerRecorder>(journal); }

    void Push(PointerAction action, Vec2 screen) {
        // This only queues the event; a test that pushes must run a frame before it looks at
        // results.
        driver.GetEngine().Service<engine::InputQueue>().PushPointer({action, screen});
    }
    // A press at `from`, moves through `to`, a release at the last point, all in one frame.
    void Gesture(Vec2 from, std::vector<Vec2> to) {
        Push(PointerAction::Down, from);
        // With no moves the release lands where the press did, so Gesture(p, {}) is a plain click
        // at p.
        Vec2 last = from;
        for (Vec2 point : to) {
            Push(PointerAction::Move, point);
            last = point;
        }
        Push(PointerAction::Up, last);
        driver.Frames(1);
    }
};

TEST_F(EventSystemTests, ClickIsPressAndReleaseOnTheSameObject) {
    Recorded(Box(canvas, "Button", {500, 500}, {200, 100}));
    driver.Click("Canvas/Button");
    // The whole sequence is compared: the pointer enters before it presses, and the release comes
    // before the click it causes.
    EXPECT_THAT(*journal, ElementsAre("Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"));
}

TEST_F(EventSystemTests, PressMovedBeyondTheDragThresholdBecomesADragInsteadOfAClick) {
    Recorded(Box(canvas, "Card", {500, 500}, {400, 400}));
    struct Case {
        float move;
        bool drags;
    };
    // The default threshold is 10 and counts as reached at exactly 10: 9 still clicks, 10 drags.
    // The card covers 300 to 700, so even the move to 560 is released on it and a missing click
    // can only come from the drag.
    for (Case c : {Case{9, false}, Case{10, true}, Case{60, true}}) {
        journal->clear();
        Gesture({500, 500}, {{500 + c.move, 500}});
        EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.click"), c.drags ? 0 : 1) << c.move;
        EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.beginDrag"), c.drags ? 1 : 0) << c.move;
        EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.endDrag"), c.drags ? 1 : 0) << c.move;
    }

    driver.GetEngine().Service<ui::EventSystem>().SetDragThreshold(30);
    journal->clear();
    // A move of 20 was a drag under the threshold of 10 and is a click under 30.
    Gesture({500, 500}, {{520, 500}});
    EXPECT_THAT(*journal, Contains("Card.click"));
}

TEST_F(EventSystemTests, MovingAPressOnSomethingThatCannotBeDraggedStillClicks) {
    auto& counter = Box(canvas, "Button", {500, 500}, {400, 400}).AddComponent<ClickCounter>();
    // The move of 60 is far past the threshold, but the release at 560 is still on the box, which
    // ends at 700.
    Gesture({500, 500}, {{560, 500}});
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTests, ReleaseOverAnotherObjectIsNoClick) {
    auto& a = Box(canvas, "A", {300, 500}, {200, 200}).AddComponent<ClickCounter>();
    auto& b = Box(canvas, "B", {700, 500}, {200, 200}).AddComponent<ClickCounter>();
    // The press is on the box covering 200 to 400 and the release on the one covering 600 to 800;
    // neither may count it.
    Gesture({300, 500}, {{700, 500}});
    EXPECT_EQ(a.clicks + b.clicks, 0);
}

TEST_F(EventSystemTests, GraphicsThatCatchNoRaysAreSeenThrough) {
    auto& back = Box(canvas, "Back", {500, 500}, {400, 400}).AddComponent<ClickCounter>();
    // Same rectangle as Back but created later, so it covers Back completely.
    Node& front = Box(canvas, "Front", {500, 500}, {400, 400});
    auto& frontClicks = front.AddComponent<ClickCounter>();

    driver.Click("Canvas/Front");
    EXPECT_EQ(frontClicks.clicks, 1);

    front.GetComponent<ui::Image>()->SetRaycastTarget(false);
    // The click aims at Back's centre, where Front lies on top; it can arrive only if Front lets
    // the ray pass.
    driver.Click("Canvas/Back");
    EXPECT_EQ(back.clicks, 1);

    // Front's image catches rays again, which leaves the group as the one reason for the next
    // click to pass through.
    front.GetComponent<ui::Image>()->SetRaycastTarget(true);
    auto& group = front.AddComponent<ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    driver.Click("Canvas/Back");
    EXPECT_EQ(back.clicks, 2);

    // A group below that ignores its parents catches rays again.
    Node& inner = Box(front, "Inner", {500, 500}, {100, 100});
    auto& innerClicks = inner.AddComponent<ClickCounter>();
    inner.AddComponent<ui::CanvasGroup>().SetIgnoreParentGroups(true);
    driver.Click("Canvas/Front/Inner");
    EXPECT_EQ(innerClicks.clicks, 1);
    // The click ends at Inner, its nearest handler, and does not go on to Front, its parent.
    EXPECT_EQ(frontClicks.clicks, 1);
}

TEST_F(EventSystemTests, ButtonThatIsNotInteractableRunsNoListeners) {
    Node& node = Box(canvas, "Button", {500, 500}, {200, 100});
    auto& button = node.AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Connect(node, [&] { ++clicks; });

    button.SetInteractable(false);
    driver.Click("Canvas/Button");
    EXPECT_FALSE(driver.IsInteractable("Canvas/Button"));

    // The button's own flag is restored first, so the group on the canvas above it is what
    // disables it now.
    button.SetInteractable(true);
    auto& group = canvas.AddComponent<ui::CanvasGroup>();
    group.SetInteractable(false);
    driver.Click("Canvas/Button");
    EXPECT_FALSE(driver.IsInteractable("Canvas/Button"));
    EXPECT_EQ(button.CurrentState(), ui::SelectionState::Disabled);
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    driver.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // Once the click is over, the button has left its pressed state as well as the disabled one.
    EXPECT_EQ(button.CurrentState(), ui::SelectionState::Normal);
}

// A popup listening to a button of the screen beneath it: once the popup is gone, the click reaches the
// screen's own listener only.
TEST_F(EventSystemTests, AClickListenerWhoseOwnerIsDestroyedIsNotCalled) {
    Node& node = Box(canvas, "Button", {500, 500}, {200, 100});
    auto& button = node.AddComponent<ui::Button>();
    Node& popup = canvas.CreateChild("Popup");
    std::vector<std::string> heard;
    // The first argument owns the connection. This listener reads the popup by reference, so
    // calling it after the popup is gone would touch a dead node.
    button.onClick.Connect(popup, [&heard, &popup] { heard.push_back(popup.Name()); });
    button.onClick.Connect(node, [&heard] { heard.push_back("screen"); });

    engine::Destroy(popup);
    driver.Frames(1);
    driver.Click("Canvas/Button");
    EXPECT_THAT(heard, ElementsAre("screen"));
    // The dead owner's listener has been removed from the list and is not just skipped.
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
}

TEST_F(EventSystemTests, TheFrontmostGraphicWins) {
    auto& earlier = Box(canvas, "Earlier", {500, 500}, {200, 200}).AddComponent<ClickCounter>();
    auto& later = Box(canvas, "Later", {500, 500}, {200, 200}).AddComponent<ClickCounter>();
    // Both boxes cover this point, so the gesture names a position and leaves the choice of target
    // to the event system.
    Gesture({500, 500}, {});
    EXPECT_EQ(later.clicks, 1);
    EXPECT_EQ(earlier.clicks, 0);

    // A root with a higher sorting order is on top, even when it came first into the world.
    canvas.AddComponent<ui::Canvas>().SetSortingOrder(5);
    Node& popup = driver.GetEngine().CreateRoot("Popup");
    auto& popupClicks = Box(popup, "Body", {500, 500}, {200, 200}).AddComponent<ClickCounter>();
    Gesture({500, 500}, {});
    // The popup root has no canvas component yet, and although it is newer it loses to the order
    // of 5.
    EXPECT_EQ(later.clicks, 2);

    popup.AddComponent<ui::Canvas>().SetSortingOrder(5); // equal orders: the later root is on top
    Gesture({500, 500}, {});
    EXPECT_EQ(popupClicks.clicks, 1);
}

TEST_F(EventSystemTests, EachEventGoesToTheNearestAncestorThatHandlesIt) {
    Node& row = Box(canvas, "Row", {500, 500}, {600, 200});
    auto& rowClicks = row.AddComponent<ClickCounter>();
    Node& icon = Box(row, "Icon", {500, 500}, {100, 100});
    Box(icon, "Glyph", {500, 500}, {50, 50});
    auto& downs = icon.AddComponent<OnlyDown>();

    // The ray hits Glyph, which handles nothing. The press climbs to Icon and stops there; Icon
    // has no click handler, so the click climbs on to Row. A single search for both events would
    // lose one of them.
    driver.Click("Canvas/Row/Icon/Glyph");
    EXPECT_EQ(downs.downs, 1);
    EXPECT_EQ(rowClicks.clicks, 1);
}

TEST_F(EventSystemTests, MasksClipHitsToTheirRectangle) {
    auto& behind = Box(canvas, "Behind", {500, 500}, {1000, 1000}).AddComponent<ClickCounter>();
    Node& viewport = Box(canvas, "Viewport", {500, 500}, {200, 200});
    // Hiding the mask's own graphic must not switch off its clipping.
    viewport.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    // The row covers 100 to 900, of which the viewport leaves 400 to 600.
    auto& row = Box(viewport, "Row", {500, 500}, {800, 100}).AddComponent<ClickCounter>();

    Gesture({550, 500}, {}); // inside the mask
    Gesture({800, 500}, {}); // on the row, but outside the mask
    EXPECT_EQ(row.clicks, 1);
    // The click at 800 is cut off from the row by the mask and falls through to the box behind.
    EXPECT_EQ(behind.clicks, 1);
}

TEST_F(EventSystemTests, ADraggedCardThatStopsCatchingRaysLetsTheCardsBeneathFeelThePointer) {
    Node& dragged = Box(canvas, "Dragged", {300, 500}, {100, 150});
    dragged.AddComponent<DraggedCard>();
    Recorded(Box(canvas, "Target", {700, 500}, {100, 150}));
    // The dragged card is drawn on top of the target.
    dragged.SetAsLastSibling();

    // The target covers 650 to 750. The drag crosses empty space at 500, enters at 700, leaves at
    // 900 and enters again at 700, where the release drops the card. If the card still caught
    // rays, it would hide the target from the pointer.
    driver.Drag("Canvas/Dragged", {{500, 500}, {700, 500}, {900, 500}, {700, 510}});
    EXPECT_THAT(*journal, ElementsAre("Target.enter", "Target.exit", "Target.enter", "Target.drop", "Target.exit"));
    EXPECT_TRUE(dragged.GetComponent<ui::Image>()->RaycastTarget());
    EXPECT_NEAR(dragged.Rect().WorldPosition().x, 700, 1e-3);
}

TEST_F(EventSystemTests, AMouseGlidingWithoutAPressEntersWhereItStopsEachFrame) {
    Recorded(Box(canvas, "A", {300, 500}, {200, 200}));
    Recorded(Box(canvas, "B", {700, 500}, {200, 200}));
    // Both moves fall into one frame, so just the last position counts and A is passed over
    // unseen.
    Push(PointerAction::Move, {300, 500});
    Push(PointerAction::Move, {700, 500});
    driver.Frames(1);
    // At 1500 the pointer is over neither box, which gives the exit.
    Push(PointerAction::Move, {1500, 500});
    driver.Frames(1);
    EXPECT_THAT(*journal, ElementsAre("B.enter", "B.exit"));
}

TEST_F(EventSystemTests, APressWhileAnotherIsDownIsIgnored) {
    auto& a = Box(canvas, "A", {300, 500}, {200, 200}).AddComponent<ClickCounter>();
    auto& b = Box(canvas, "B", {700, 500}, {200, 200}).AddComponent<ClickCounter>();
    Push(PointerAction::Down, {300, 500});
    // This second press is dropped, so the release that follows belongs to the first one and
    // clicks A; one release is also enough to leave the pointer up.
    Push(PointerAction::Down, {700, 500});
    Push(PointerAction::Up, {300, 500});
    driver.Frames(1);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_FALSE(driver.GetEngine().Service<ui::EventSystem>().IsPointerDown());
}

TEST_F(EventSystemTests, AFailingHandlerIsLoggedAndInputGoesOn) {
    // Keeps the expected errors out of the test output; the capture below still receives them.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    Node& node = Box(canvas, "Broken", {500, 500}, {200, 100});
    node.AddComponent<ThrowsOnClick>();
    auto& button = node.AddComponent<ui::Button>();
    int clicks = 0;
    // The failing listener is connected first, so the counter after it runs only if the exception
    // is caught per listener.
    button.onClick.Connect(node, [] { throw std::runtime_error("listener failed"); });
    button.onClick.Connect(node, [&] { ++clicks; });

    driver.Click("Canvas/Broken");
    driver.Click("Canvas/Broken");
    engine::Log::SetQuiet(false);
    // Two clicks are sent to show that a failure spoils neither the rest of its own click nor the
    // next one.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.Count("handler failed"), 2u);
    EXPECT_EQ(log.Count("listener failed"), 2u);
    EXPECT_TRUE(log.Contains("Canvas/Broken"));
}

TEST_F(EventSystemTests, ScreenPixelsAreTurnedIntoCanvasUnits) {
    driver.GetEngine().SetScreenSize({960, 540}); // half the reference: a canvas unit is half a pixel
    auto& counter = Box(canvas, "Button", {500, 500}, {100, 100}).AddComponent<ClickCounter>();
    // Pixel 250 is canvas unit 500, the button's centre. Taken as units, 250 would miss the
    // button, which covers 450 to 550.
    Gesture({250, 250}, {});
    EXPECT_EQ(counter.clicks, 1);
    driver.Click("Canvas/Button");
    EXPECT_EQ(counter.clicks, 2);
}

TEST_F(EventSystemTests, QuickSecondClickCountsTwo) {
    auto& recorder = Recorded(Box(canvas, "Button", {500, 500}, {100, 100}));
    driver.Click("Canvas/Button");
    driver.Click("Canvas/Button");
    EXPECT_EQ(recorder.lastClickCount, 2);
    // Half a second is too long for a multiple click, so the count starts again at 1.
    driver.Advance(0.5);
    driver.Click("Canvas/Button");
    EXPECT_EQ(recorder.lastClickCount, 1);
}

TEST_F(EventSystemTests, ADestroyedPressTargetGetsNothingMore) {
    Node& node = Box(canvas, "Card", {500, 500}, {200, 200});
    Recorded(node);
    Push(PointerAction::Down, {500, 500});
    // This frame delivers the press while the card still exists; the destruction then falls
    // between press and release.
    driver.Frames(1);
    engine::Destroy(node);
    driver.Frames(1);
    // The move of 100 would start a drag if the card were still there.
    Push(PointerAction::Move, {600, 500});
    Push(PointerAction::Up, {600, 500});
    driver.Frames(1);
    EXPECT_THAT(*journal, ElementsAre("Card.enter", "Card.down"));
    EXPECT_THAT(*journal, Not(Contains("Card.up")));
}

} // namespace
