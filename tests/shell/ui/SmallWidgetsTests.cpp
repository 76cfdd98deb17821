/*
 * Exercises small UI components on a simulated canvas: input arrives as clicks, drags and presses
 * or as direct calls, time moves on in frames or seconds, and the tests then read node state,
 * positions and label styles. Each test builds its own nodes under the fixture's canvas and fills
 * the component's public fields by hand. That has to happen before the frame, click or enabling
 * that makes the component act on them.
 */
#include "shell/ui/AutoHideLayout.h"
#include "shell/ui/CombineChildren.h"
#include "shell/ui/DestroyAfterSeconds.h"
#include "shell/ui/HighlightSmt.h"
#include "shell/ui/MeshFilter.h"
#include "shell/ui/MeshRenderer.h"
#include "shell/ui/MultipleManager.h"
#include "shell/ui/Other_1.h"
#include "shell/ui/Page.h"
#include "shell/ui/PressHandler.h"
#include "shell/ui/ToggleController.h"
#include "shell/ui/Touchable.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <memory>

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

class SmallWidgetsTests : public UiFixture {};

TEST_F(SmallWidgetsTests, TouchedObjectsAreNumberedInTheOrderOfTheirPressesAndFollowTheirTouch) {
    auto& manager = canvas.AddComponent<shell::MultipleManager>();
    auto& a = Box(canvas, "A", {300, 300}, {100, 100}).AddComponent<shell::Touchable>();
    auto& b = Box(canvas, "B", {900, 300}, {100, 100}).AddComponent<shell::Touchable>();
    // The manager numbers the touched objects, so both have to be in its list before the first
    // frame and the first press.
    manager.draggableMiniGameList = {&a, &b};
    driver.Frames(1);

    ui::PointerEventData unused;
    b.OnPointerDown(unused); // a first finger on B, then a second on A
    a.OnPointerDown(unused);
    EXPECT_EQ(b.touchID, 0);
    EXPECT_EQ(a.touchID, 1);
    // Lifting the first finger closes the gap: B drops to -1, which means untouched, and A moves
    // from 1 down to 0.
    b.OnPointerUp(unused);
    EXPECT_EQ(a.touchID, 0);
    EXPECT_EQ(b.touchID, -1);
    a.OnPointerUp(unused);
    EXPECT_TRUE(manager.touchingGO.empty());

    driver.Drag("Canvas/A", {{400, 350}, {500, 400}});
    // The object ends exactly on the last point of the drag, with no offset kept from where it was
    // grabbed.
    EXPECT_EQ(a.GetNode().Rect().WorldPosition().XY(), (Vec2{500, 400}));
    EXPECT_EQ(a.touchID, -1);
}

TEST_F(SmallWidgetsTests, APressHandlerFiresOnThePressBeforeAnyRelease) {
    auto& handler = Box(canvas, "Hold", {500, 500}, {100, 100}).AddComponent<shell::PressHandler>();
    int presses = 0;
    // The lambda counts through a reference to a local, so the count can be read right after each
    // simulated input.
    handler.OnPress.Connect(handler, [&] { ++presses; });
    driver.PointerDown("Canvas/Hold");
    EXPECT_EQ(presses, 1);
    driver.PointerUp("Canvas/Hold");
    EXPECT_EQ(presses, 1);
}

TEST_F(SmallWidgetsTests, TheToggleLabelStyleIsAppliedOncePerChangeOfState) {
    Node& node = Box(canvas, "Tab", {500, 500}, {100, 100});
    auto& toggle = node.AddComponent<ui::Toggle>();
    auto& label = node.CreateChild("Label").AddComponent<ui::Text>("Tất cả");
    auto& style = node.AddComponent<shell::ToggleController>();
    // The two lists run in opposite order: colors holds the "on" value first, while fonts holds
    // the "off" value first. Switching on therefore gives colors[0] with fonts[1], and switching
    // off gives colors[1] with fonts[0].
    style.colors = {engine::Color{1, 1, 0, 1}, engine::Color{0.6f, 0.6f, 0.6f, 1}};
    style.fonts = {"Regular", "Bold"};
    style.text = &label;
    style.tog = &toggle;
    // The style does not watch the toggle by itself here; this connection makes every change of
    // state call ChangeFont.
    toggle.onValueChanged.Connect(style, [&](bool) { style.ChangeFont(); });

    driver.Click("Canvas/Tab");
    EXPECT_EQ(label.Font(), "Bold");
    EXPECT_EQ(label.FontSize(), 45);
    EXPECT_EQ(label.Color(), (engine::Color{1, 1, 0, 1}));
    // Size 20 is neither the "on" size 45 nor the "off" size 35, so if it survives the next call,
    // ChangeFont has written nothing.
    label.SetFontSize(20);
    style.ChangeFont(); // still on: nothing to apply
    EXPECT_EQ(label.FontSize(), 20);
    driver.Click("Canvas/Tab");
    EXPECT_EQ(label.Font(), "Regular");
    EXPECT_EQ(label.FontSize(), 35);
    EXPECT_EQ(label.Color(), (engine::Color{0.6f, 0.6f, 0.6f, 1}));
}

TEST_F(SmallWidgetsTests, PageButtonsShowOneCategoryOrAll) {
    auto& page = canvas.AddComponent<shell::Page>();
    Node& slots = canvas.CreateChild("Slots");
    Node& mini = canvas.CreateChild("Mini");
    Node& cards = canvas.CreateChild("Cards");
    page.gameSlots = {&slots};
    page.miniGames = {&mini};
    page.gameBai = {&cards};
    // The three groups start out visible, so this first click has to hide two of them and leave
    // the third as it is.
    page._ClickGameBai();
    EXPECT_FALSE(slots.ActiveSelf() || mini.ActiveSelf());
    EXPECT_TRUE(cards.ActiveSelf());
    page._ClickMiniGame();
    EXPECT_TRUE(mini.ActiveSelf() && !cards.ActiveSelf());
    page._ClickGameSlots();
    EXPECT_TRUE(slots.ActiveSelf() && !mini.ActiveSelf());
    page._ClickAllGame();
    EXPECT_TRUE(slots.ActiveSelf() && mini.ActiveSelf() && cards.ActiveSelf());
}

TEST_F(SmallWidgetsTests, AListIsLaidOutOnceAndThenItsLayoutIsSwitchedOff) {
    Node& list = Area(canvas, "List", {960, 540}, {400, 600});
    auto& column = list.AddComponent<ui::VerticalLayoutGroup>();
    auto& fitter = list.AddComponent<ui::ContentSizeFitter>();
    auto& hide = list.AddComponent<shell::AutoHideLayout>();
    hide.layoutType = shell::LayoutKind::VERTICAL;
    // The fitter is switched off along with the layout group because this flag asks for it;
    // layoutType names the group to switch off.
    hide.isHideContentSizeFitter = true;
    Node& row = Area(list, "Row", {0, 0}, {400, 100});
    driver.Frames(1);
    EXPECT_FALSE(column.Enabled());
    EXPECT_FALSE(fitter.Enabled());
    float laidOut = row.Rect().WorldPosition().y;
    // The list is centred at y 540 and 600 high, so its top edge is at 840; a row 100 high has its
    // centre 50 below that, at 790.
    EXPECT_FLOAT_EQ(laidOut, 540 + 300 - 50); // the first row at the top of the column
    Area(list, "Row2", {0, 0}, {400, 100});
    driver.Frames(1);
    // Row2 arrives after the layout group was disabled, so it keeps the y of 0 it was created with
    // instead of being placed under the first row.
    EXPECT_FLOAT_EQ(list.Find("Row2")->Rect().WorldPosition().y, 0);
}

TEST_F(SmallWidgetsTests, HighlightsHideThreeSecondsAfterEachEnableAndTemporaryObjectsGoAfterFive) {
    Node& arrow = canvas.CreateChild("Arrow");
    Node& host = canvas.CreateChild("Highlight");
    host.AddComponent<shell::HighlightSmt>().gojs = {&arrow};
    canvas.CreateChild("Toast").AddComponent<shell::DestroyAfterSeconds>();
    driver.Advance(2.9);
    EXPECT_TRUE(arrow.ActiveSelf());
    // This makes 3.1 seconds since the highlight was enabled, just past its limit of three; the
    // toast has used 3.1 of its five.
    driver.Advance(0.2);
    EXPECT_FALSE(arrow.ActiveSelf());

    arrow.SetActive(true);
    // Switching the host off and on starts a new count of three seconds. The arrow was shown by
    // hand above, so a later hiding can come only from this new count.
    host.SetActive(false);
    host.SetActive(true);
    engine::Time::SetTimeScale(0); // game time: held while the game is paused
    driver.Advance(5);
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_NE(driver.Find("Canvas/Toast"), nullptr);
    engine::Time::SetTimeScale(1);
    // The paused five seconds count for nothing. The toast is now at 3.1 + 2.0 = 5.1 seconds and
    // gone, while the highlight is at 2.0 since its second enabling and needs the further 1.1
    // below.
    driver.Advance(2.0);
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_EQ(driver.Find("Canvas/Toast"), nullptr);
    driver.Advance(1.1);
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(SmallWidgetsTests, TheChatTabSlidesUpAndBackOnAlternateClicksWhileItsDecorationTurns) {
    Node& panel = Area(canvas, "ChatPanel", {960, 200}, {600, 400});
    Node& tab = Box(panel, "Tab", {960, 420}, {100, 40});
    Node& wheel = Box(tab, "Wheel", {960, 420}, {20, 20});
    auto& other = tab.AddComponent<shell::Other_1>();
    other.rtfs = {&wheel};
    // The wheel was put in the list after the component had been added, so the node is enabled
    // once more to start the turning with the list filled.
    other.GetNode().SetActive(false);
    other.GetNode().SetActive(true);
    EXPECT_TRUE(tween::Tweens::IsTweening(wheel));
    driver.Advance(1);
    EXPECT_LT(wheel.Rect().RotationY(), -100);

    float start = panel.Rect().LocalPosition().y;
    other.OnClick();
    driver.Advance(0.1);
    // Read in the middle of the move, this height becomes the base for the next two: the second
    // click ends at halfWay - 300, and the third adds 300 again and ends at halfWay, not at start
    // + 300.
    float halfWay = panel.Rect().LocalPosition().y;
    EXPECT_GT(halfWay, start + 100);
    other.OnClick(); // cuts the first move short and goes down 300 from where it stands
    driver.Advance(0.3);
    EXPECT_NEAR(panel.Rect().LocalPosition().y, halfWay - 300, 0.01f);
    other.OnClick();
    driver.Advance(0.3);
    EXPECT_NEAR(panel.Rect().LocalPosition().y, halfWay, 0.01f);
    EXPECT_EQ(other.ClickCount(), 3);
}

TEST_F(SmallWidgetsTests, MeshesWithOneMaterialAreMergedPerMaterialAtTheCombiningObject) {
    auto square = std::make_shared<shell::Mesh>();
    square->vertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // Each triangle is a sub-mesh of its own, so the merge has to join sub-meshes as well as
    // objects.
    square->subMeshes = {{0, 1, 2}, {0, 2, 3}};
    Node& root = Area(canvas, "Decor", {500, 500}, {100, 100});
    auto part = [&](const std::string& name, Vec2 at, std::vector<std::string> materials) -> Node& {
        Node& node = Area(root, name, at, {10, 10});
        node.AddComponent<shell::MeshFilter>().mesh = square;
        node.AddComponent<shell::MeshRenderer>().materials = std::move(materials);
        return node;
    };
    Node& left = part("Left", {500, 500}, {"gold"});
    Node& right = part("Right", {600, 500}, {"gold"});
    Node& other = part("Other", {500, 600}, {"silver"});
    Node& mixed = part("Mixed", {700, 700}, {"gold", "silver"});
    // Added after the parts, so that they are all in place when the merge runs in the next frame.
    root.AddComponent<shell::CombineChildren>();
    driver.Frames(1);

    EXPECT_EQ(left.GetComponent<shell::MeshRenderer>(), nullptr);
    EXPECT_EQ(right.GetComponent<shell::MeshRenderer>(), nullptr);
    EXPECT_EQ(other.GetComponent<shell::MeshRenderer>(), nullptr);
    EXPECT_NE(mixed.GetComponent<shell::MeshRenderer>(), nullptr); // two materials: left as it is
    std::vector<Node*> combined;
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        if (root.Child(i)->Name() == "Combined mesh") {
            combined.push_back(root.Child(i));
        }
    }
    // An assertion that ends the test, because the lines below index into the list. Gold comes
    // first, as its parts stand first among the children, and silver gets a merged mesh of its own
    // even with a single part.
    ASSERT_EQ(combined.size(), 2u);
    const auto& gold = *combined[0]->GetComponent<shell::MeshFilter>()->mesh;
    EXPECT_EQ(combined[0]->GetComponent<shell::MeshRenderer>()->materials, std::vector<std::string>{"gold"});
    EXPECT_EQ(combined[0]->Rect().LocalPosition(), (Vec3{0, 0, 0}));
    ASSERT_EQ(gold.vertices.size(), 8u);
    ASSERT_EQ(gold.subMeshes.size(), 1u);
    // The second square's indices are shifted by the four vertices before it: {0, 1, 2} becomes
    // {4, 5, 6} and {0, 2, 3} becomes {4, 6, 7}.
    EXPECT_EQ(gold.subMeshes[0], (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(gold.vertices[1], (Vec3{10, 0, 0}));  // Left stands at the combining object's origin
    // Vertex 5 is the second square's vertex 1: its own x of 10 plus the 100 between Right and the
    // root.
    EXPECT_EQ(gold.vertices[5], (Vec3{110, 0, 0})); // Right 100 further along x
}

} // namespace
