/*
 * Windows here are dragged by a pointer: a press moves the window under a holder node, the holder
 * follows the pointer, and the release puts the window back under the canvas. Static flags in
 * WindowDragState and on the holder's instance let one drag run at a time, so the tests check both
 * who may start a drag and who may end it. Input goes through the engine's queue and takes a frame
 * to arrive, except where a handler is called directly to stand for a second finger. The last two
 * tests leave windows aside and check how the screen density sets the event system's drag
 * threshold.
 */
#include "shell/ui/DragCorrector.h"
#include "shell/ui/DragThresholdUtil.h"
#include "shell/ui/FatherDrag.h"
#include "shell/ui/MainDrag.h"
#include "shell/ui/WindowDragState.h"

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/store/Device.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/ui/UiFixture.h"

#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using shell::WindowDragState;

class DragHandleTests : public UiFixture {
protected:
    DragHandleTests() {
        // The flag is static and outlives a test, so it is cleared here and again in the
        // destructor; left true, it would make the next test's press look like a second finger.
        WindowDragState::isDragging = false;
        // A holder is active only while it carries a window, so both begin hidden and the tests
        // read ActiveSelf to see that a drag is over.
        holder.SetActive(false);
        feastHolder.SetActive(false);
        board.fatherDrag = &holder;
        feast.fatherDrag = &feastHolder;
        driver.Frames(1);
    }
    ~DragHandleTests() override {
        WindowDragState::isDragging = false;
        // The density is shared by the whole process too, and the threshold tests change it.
        store::Device::SetDpi(96);
    }

    // Members are built in this order, so Board is not the canvas's last child at the start. That
    // is what gives the LastChild check after a drag its meaning.
    Node& holder = Holder<shell::FatherDrag>("Holder");
    Node& feastHolder = Holder<shell::FatherDragFeast>("FeastHolder");
    shell::MainDrag& board = Window<shell::MainDrag>("Board", {500, 500});
    shell::MainDragFeast& feast = Window<shell::MainDragFeast>("Feast", {1400, 500});

    template <class T> Node& Holder(const std::string& name) {
        Node& node = Area(canvas, name, {0, 0}, {100, 100});
        node.AddComponent<T>();
        return node;
    }
    // Both parts are placed in canvas coordinates, 100 above and 100 below the window's centre.
    // Board at (500, 500) therefore has its Chips at (500, 400), and a press there holds the
    // window 100 below its centre.
    template <class T> T& Window(const std::string& name, Vec2 center) {
        Node& node = Box(canvas, name, center, {400, 300});
        Box(node, "Main Board", {center.x, center.y + 100}, {400, 100});
        Box(node, "Chips", {center.x, center.y - 100}, {400, 100});
        return node.AddComponent<T>();
    }

    void MoveTo(Vec2 canvasPoint) {
        driver.GetEngine().Service<engine::InputQueue>().PushPointer(
            {engine::PointerAction::Move, driver.GetEngine().CanvasToScreen(canvasPoint)});
        // The event is only queued above; this frame delivers it, so positions can be read as soon
        // as the call returns.
        driver.Frames(1);
    }
    // Lifts the pointer where it already is, so the release adds no movement. It names no node,
    // because a held window's path has changed to one under its holder.
    void Release() {
        driver.GetEngine().Service<engine::InputQueue>().PushPointer(
            {engine::PointerAction::Up, ui::EventSystem::Current().Pointer().screenPosition});
        driver.Frames(1);
    }
    Vec2 Center(const std::string& path) { return driver.Get(path).Rect().WorldPosition().XY(); }
    // Builds an event for a direct handler call, which leaves the driver's own pointer and its
    // press untouched.
    ui::PointerEventData PressOn(Node& hit, Vec2 at) {
        ui::PointerEventData data;
        data.position = at;
        data.pointerCurrentRaycast = &hit;
        return data;
    }
};

TEST_F(DragHandleTests, AWindowTravelsWithThePointerAndComesBackInFrontOfItsSiblings) {
    driver.PointerDown("Canvas/Board/Chips");
    EXPECT_TRUE(WindowDragState::isDragging);
    EXPECT_TRUE(driver.IsActive("Canvas/Holder/Board"));
    MoveTo({700, 300});
    EXPECT_EQ(Center("Canvas/Holder"), (Vec2{700, 300}));
    // The press was 100 below the window's centre; the window keeps that offset from the finger.
    EXPECT_EQ(Center("Canvas/Holder/Board"), (Vec2{700, 400}));
    MoveTo({900, 600});
    Release();
    EXPECT_FALSE(WindowDragState::isDragging);
    // The world position survives the change of parent: pointer height 600 plus the kept offset of
    // 100 gives 700.
    EXPECT_EQ(Center("Canvas/Board"), (Vec2{900, 700}));
    EXPECT_EQ(canvas.LastChild(), &board.GetNode());
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_FALSE(board.isHeld());
}

// The holder's centre is kept 100 from the edges, its full width and not half of it. Across, -50
// becomes 100 and 2000 becomes 1820; in height, 1200 becomes 980 and -10 becomes 100.
TEST_F(DragHandleTests, TheHolderStaysInsideTheScreenByItsOwnWidth) {
    driver.PointerDown("Canvas/Board/Chips");
    MoveTo({300, 1200});
    EXPECT_EQ(Center("Canvas/Holder"), (Vec2{300, 980}));
    MoveTo({-50, 500});
    EXPECT_EQ(Center("Canvas/Holder"), (Vec2{100, 500}));
    MoveTo({2000, -10});
    EXPECT_EQ(Center("Canvas/Holder"), (Vec2{1820, 100}));
    Release();
}

TEST_F(DragHandleTests, OnlyOneWindowMovesAndOnlyItsOwnHandleEndsTheDrag) {
    driver.PointerDown("Canvas/Board/Chips");
    ASSERT_TRUE(board.isHeld());
    ui::PointerEventData second = PressOn(feast.GetNode(), {1400, 500});
    feast.OnPointerDown(second); // a second finger on the other window
    EXPECT_FALSE(feast.isHeld());
    EXPECT_EQ(feast.GetNode().Parent(), &canvas);
    EXPECT_FALSE(feastHolder.ActiveSelf());
    // The lift of a window that is not held must change neither flag, or the second finger would
    // drop the first one's window.
    feast.OnPointerUp(second);
    EXPECT_TRUE(WindowDragState::isDragging);
    EXPECT_TRUE(shell::FatherDrag::instance->canDrag);
    MoveTo({600, 600});
    EXPECT_EQ(Center("Canvas/Holder"), (Vec2{600, 600}));
    Release();
    EXPECT_FALSE(WindowDragState::isDragging);
    EXPECT_FALSE(shell::FatherDrag::instance->canDrag);
}

TEST_F(DragHandleTests, WhileTheTrackIsShownTheMainBoardMovesOnlyByItsBoardPart) {
    Node& track = Box(canvas, "Track", {1000, 100}, {50, 50});
    board.gojTrack = &track;
    driver.PointerDown("Canvas/Board/Chips");
    EXPECT_FALSE(WindowDragState::isDragging);
    // Ends the refused press, so that the next one starts with the pointer up.
    driver.PointerUp("Canvas/Board/Chips");
    driver.PointerDown("Canvas/Board/Main Board");
    EXPECT_TRUE(board.isHeld());
    Release();
    EXPECT_FALSE(WindowDragState::isDragging);

    // A track that is set but inactive counts as no track: the Chips part moves the window again.
    track.SetActive(false);
    driver.PointerDown("Canvas/Board/Chips");
    EXPECT_TRUE(board.isHeld());
    Release();
}

TEST_F(DragHandleTests, AWindowDestroyedDuringItsDragFreesTheDragForTheOthers) {
    driver.PointerDown("Canvas/Board/Chips");
    ASSERT_TRUE(WindowDragState::isDragging);
    engine::Destroy(board.GetNode());
    driver.Frames(2);
    EXPECT_FALSE(WindowDragState::isDragging);
    EXPECT_FALSE(holder.ActiveSelf());
    // The pointer is still down although its window is gone; it is lifted before the next drag
    // begins.
    Release();

    driver.Drag("Canvas/Feast/Chips", {{1300, 300}});
    // Feast was pressed at its Chips, 100 below the centre, so a pointer at 300 leaves the centre
    // at 400.
    EXPECT_EQ(Center("Canvas/Feast"), (Vec2{1300, 400}));
}

TEST_F(DragHandleTests, AWindowHiddenDuringItsDragGoesBackUnderItsParentAndShowsAgainLater) {
    driver.PointerDown("Canvas/Board/Chips");
    MoveTo({800, 300});
    board.GetNode().SetActive(false);
    driver.Frames(1);
    EXPECT_FALSE(WindowDragState::isDragging);
    EXPECT_EQ(board.GetNode().Parent(), &canvas);
    EXPECT_FALSE(holder.ActiveSelf());
    Release();
    board.GetNode().SetActive(true);
    EXPECT_TRUE(driver.IsActive("Canvas/Board"));
    // The hidden window keeps the place it was dragged to: pointer (800, 300) plus the offset of
    // 100.
    EXPECT_EQ(Center("Canvas/Board"), (Vec2{800, 400}));
    driver.Drag("Canvas/Board/Chips", {{700, 300}});
    EXPECT_EQ(Center("Canvas/Board"), (Vec2{700, 400}));
}

// A widget that counts the drags it receives.
class DragCounter : public engine::Component, public ui::IDragHandler, public ui::IBeginDragHandler {
public:
    int begins = 0;
    void OnBeginDrag(ui::PointerEventData& /*data*/) override { ++begins; }
    void OnDrag(ui::PointerEventData& /*data*/) override {}
};

TEST_F(DragHandleTests, TheScreenDensitySetsTheDistanceAPressTravelsBeforeItIsADrag) {
    store::Device::SetDpi(420);
    auto& corrector = canvas.CreateChild("EventSystem").AddComponent<shell::DragCorrector>();
    driver.Frames(1);
    EXPECT_EQ(corrector.dragTH(), 12);
    EXPECT_FLOAT_EQ(ui::EventSystem::Current().DragThreshold(), 12);

    auto& counter = Box(canvas, "Slider", {960, 900}, {300, 60}).AddComponent<DragCounter>();
    driver.Drag("Canvas/Slider", {{971, 900}});
    // The slider is pressed at x 960. A travel of 11 stays under the threshold of 12 and remains a
    // press; the 13 of the next drag passes it.
    EXPECT_EQ(counter.begins, 0);
    driver.Drag("Canvas/Slider", {{973, 900}});
    EXPECT_EQ(counter.begins, 1);
}

// The expected values fit 10 × dpi / 160 cut to a whole number: 480 gives 30, and 200 gives 12.5,
// cut to 12. For 96 that would be 6, and the threshold stays at 10.
TEST_F(DragHandleTests, TheThresholdUtilityOnlyEverRaisesTheThreshold) {
    struct Case {
        float dpi;
        float expected;
    };
    for (Case c : {Case{480, 30}, Case{160, 10}, Case{96, 10}, Case{200, 12}}) {
        // A new engine per case, so a threshold raised by one density is not the starting point of
        // the next.
        engine::TestDriver local;
        store::Device::SetDpi(c.dpi);
        local.GetEngine().CreateRoot("EventSystem").AddComponent<shell::DragThresholdUtil>();
        local.Frames(1);
        EXPECT_FLOAT_EQ(ui::EventSystem::Current().DragThreshold(), c.expected) << c.dpi;
    }
    store::Device::SetDpi(480);
    auto& corrector = canvas.CreateChild("Corrector").AddComponent<shell::DragCorrector>();
    corrector.basePPI = 0; // refused rather than divided by
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // The corrector reads basePPI in this frame, not when it is added, so the zero set above is
    // the value it meets.
    driver.Frames(1);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("basePPI"));
    EXPECT_FLOAT_EQ(ui::EventSystem::Current().DragThreshold(), ui::EventSystem::kDefaultDragThreshold);
}

} // namespace
