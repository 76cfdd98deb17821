/*
 * Drives a small scene through the test driver and checks both what the driver does to the nodes
 * and what it reports about them. The fixture owns the driver and one stretched root called
 * Canvas; each test adds nodes under it and then addresses them by path, such as
 * Canvas/ButtonLogin. Input goes in as clicks, held pointers or the back key, and results come
 * back as texts, sprites, tween state or a recorded journal. A request that cannot be met throws,
 * and the tests compare the message.
 */
#include "platform/engine/Input.h"
#include "platform/testing/TestDriver.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/PointerRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::Node;
using engine::Vec2;

namespace {

class TestDriverTests : public testing::Test {
protected:
    // Must stay declared before canvas: members are initialised in this order, and MakeCanvas
    // already uses the driver.
    engine::TestDriver driver;
    Node& canvas = MakeCanvas();

    Node& MakeCanvas() {
        Node& root = driver.GetEngine().CreateRoot("Canvas");
        root.Rect().Stretch();
        return root;
    }
    // The Image gives the node something for the pointer ray to hit as well as the sprite
    // btn_normal; the Button on top of it makes the node clickable.
    Node& Button(const std::string& name, Vec2 center) {
        Node& node = canvas.CreateChild(name);
        node.Rect().SetSizeDelta({200, 80});
        node.Rect().SetWorldPosition({center.x, center.y, 0});
        node.AddComponent<ui::Image>("btn_normal");
        node.AddComponent<ui::Button>();
        return node;
    }
    // Returns the message of the runtime_error the action throws, or an empty string if it throws
    // nothing, so comparing with "" means "it worked". An exception of another type is not caught
    // here and fails the test.
    static std::string FailureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
};

// Counts the frames in which the back key went down.
class BackKeyListener : public engine::Component {
public:
    int presses = 0;

protected:
    void Update(float) override {
        // Looks once per frame, so a key-down that stayed visible for a second frame would be
        // counted twice.
        if (engine::Input::GetKeyDown(engine::Key::Escape)) {
            ++presses;
        }
    }
};

TEST_F(TestDriverTests, ClickFailsNamingWhatCoversTheNode) {
    Button("ButtonLogin", {500, 500});
    // Created after the button and stretched over the whole canvas, so it lies on top of the
    // button and catches the ray first.
    Node& cover = canvas.CreateChild("Processing");
    cover.Rect().Stretch();
    cover.AddComponent<ui::Image>();

    std::string failure = FailureOf([&] { driver.Click("Canvas/ButtonLogin"); });
    EXPECT_NE(failure.find("'Canvas/Processing' would catch the ray"), std::string::npos) << failure;

    // An inactive node no longer catches the ray, so the same click now goes through.
    cover.SetActive(false);
    EXPECT_EQ(FailureOf([&] { driver.Click("Canvas/ButtonLogin"); }), "");
}

TEST_F(TestDriverTests, ClickFailsOnHiddenNodesAndWhereNothingCatchesTheRay) {
    Node& button = Button("ButtonLogin", {500, 500});
    Node& label = canvas.CreateChild("Label");
    // With its raycast target off, the label is active but lets the ray pass, and the only other
    // node there is the inactive button. That separates "nothing there" from "not active".
    label.AddComponent<ui::Text>("x").SetRaycastTarget(false);
    button.SetActive(false);
    EXPECT_NE(FailureOf([&] { driver.Click("Canvas/ButtonLogin"); }).find("not active"), std::string::npos);
    EXPECT_NE(FailureOf([&] { driver.Click("Canvas/Label"); }).find("nothing there"), std::string::npos);
    EXPECT_NE(FailureOf([&] { driver.Click("Canvas/Missing"); }).find("nearest existing"), std::string::npos);
}

TEST_F(TestDriverTests, ReadsTextsInteractabilityAndSprites) {
    Node& button = Button("ButtonLogin", {500, 500});
    // The button has no Text of its own, so reading the button's text has to find this child's.
    Node& label = button.CreateChild("Label");
    label.AddComponent<ui::Text>("ĐĂNG NHẬP");
    Node& input = canvas.CreateChild("InputUser");
    input.AddComponent<ui::Image>();
    input.AddComponent<ui::InputField>().SetText("an");

    EXPECT_EQ(driver.Text("Canvas/ButtonLogin"), "ĐĂNG NHẬP");
    EXPECT_EQ(driver.Text("Canvas/InputUser"), "an");
    EXPECT_TRUE(driver.IsInteractable("Canvas/ButtonLogin"));
    EXPECT_EQ(driver.Sprite("Canvas/ButtonLogin"), "btn_normal");
    // The label has neither an Image nor a Button. Both queries throw instead of giving a default
    // or answering for the parent button.
    EXPECT_THROW(driver.Sprite("Canvas/ButtonLogin/Label"), std::runtime_error);
    EXPECT_THROW(driver.IsInteractable("Canvas/ButtonLogin/Label"), std::runtime_error);
}

TEST_F(TestDriverTests, APressedButtonShowsItsPressedFaceUntilReleased) {
    auto& button = *Button("ButtonSpin", {500, 500}).GetComponent<ui::Button>();
    button.SetTransition(ui::Transition::SpriteSwap);
    button.SetSpriteState({"", "btn_pressed", "btn_disabled"});

    // Down and up are sent apart, so the sprite can be read while the button is still held.
    driver.PointerDown("Canvas/ButtonSpin");
    EXPECT_EQ(driver.Sprite("Canvas/ButtonSpin"), "btn_pressed");
    driver.PointerUp("Canvas/ButtonSpin");
    EXPECT_EQ(driver.Sprite("Canvas/ButtonSpin"), "btn_normal");
    button.SetInteractable(false);
    EXPECT_EQ(driver.Sprite("Canvas/ButtonSpin"), "btn_disabled");
}

TEST_F(TestDriverTests, PressBackIsSeenForOneFrame) {
    auto& listener = canvas.AddComponent<BackKeyListener>();
    driver.PressBack();
    driver.Frames(3);
    // No frame is run after this press, so PressBack itself has to run the frame in which the
    // listener sees the key.
    driver.PressBack();
    EXPECT_EQ(listener.presses, 2);
}

TEST_F(TestDriverTests, ClickingAButtonStartsItsTween) {
    Node& panel = canvas.CreateChild("Panel");
    Node& button = Button("ButtonOpen", {500, 500});
    // Click only runs this handler; the tween it creates is then stepped by the driver's frames.
    button.GetComponent<ui::Button>()->onClick.Connect(panel, [&panel] {
        tween::DOAnchorPos(panel, {0, 300}, 0.5f).SetEase(tween::Ease::Linear);
    });

    EXPECT_FALSE(driver.IsTweening("Canvas/Panel"));
    driver.Click("Canvas/ButtonOpen"); // the tween takes its first step in the click's own frame
    driver.Advance(0.25);
    // The 0.5 s tween takes 30 frames. One ran with the click and 15 in the 0.25 s, so y stands at
    // 300 × 16 / 30 = 160.
    EXPECT_NEAR(panel.Rect().AnchoredPosition().y, 300 * (1 + 15) / 30.0f, 1e-3);
    EXPECT_TRUE(driver.IsTweening("Canvas/Panel"));
    // Only 14 frames are left, so 0.5 s runs past the end; y must stop at 300 and the tween must
    // be gone.
    driver.Advance(0.5);
    EXPECT_FLOAT_EQ(panel.Rect().AnchoredPosition().y, 300);
    EXPECT_FALSE(driver.IsTweening("Canvas/Panel"));
}

TEST_F(TestDriverTests, TweenStateCountsTweensOfTheNodesComponents) {
    // The tween's target is the Image, not the node, yet asking by the node's path has to find it.
    tween::DOFade(*Button("ButtonFade", {500, 500}).GetComponent<ui::Image>(), 0, 1).Pause();
    EXPECT_TRUE(driver.IsTweening("Canvas/ButtonFade")); // paused tweens count, as the lookups of the screens see them
}

} // namespace

TEST_F(TestDriverTests, AHeldDragMovesOverFramesAndReleasesWhereThePointerStands) {
    // Shared, because the recorder on the card writes the journal while the test reads it.
    auto journal = std::make_shared<std::vector<std::string>>();
    Node& card = Button("Card", {300, 300});
    card.AddComponent<PointerRecorder>(journal);
    driver.PointerDown("Canvas/Card");
    // This point lies outside the card's starting box of 200 by 80 around (300, 300), so the drag
    // has to stay with the node that was pressed.
    driver.PointerMoveTo({500, 420});
    auto& recorder = card.Get<PointerRecorder>();
    EXPECT_EQ(recorder.lastDragPosition, (Vec2{500, 420}));
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.endDrag"), 0);
    driver.PointerMoveTo({520, 440});
    EXPECT_EQ(recorder.lastDragPosition, (Vec2{520, 440}));
    // Takes no path: the pointer is let go where the last move left it. The card gets one up and
    // then endDrag as its last event, and no click, since the press had become a drag.
    driver.PointerRelease();
    EXPECT_EQ(journal->back(), "Card.endDrag");
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.up"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "Card.click"), 0);
}
