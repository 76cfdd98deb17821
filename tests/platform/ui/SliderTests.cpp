/*
 * Tests a slider's value rules, its change events, the placement of its fill and handle, and
 * pointer input. The fixture creates the nodes before the slider that refers to them, and the
 * slider's handler appends each reported value to a list. On the track an x position maps to (x -
 * 460) / 1000 of the range, from which the pointer tests take their numbers.
 */
#include "UiFixture.h"

#include "platform/ui/Slider.h"

#include <gmock/gmock.h>

using engine::Node;
using testing::ElementsAre;

namespace {

class SliderTests : public UiFixture {
protected:
    // A 1000-wide slider centred at (960, 500): its track runs from x 460 to 1460.
    Node& node = Box(canvas, "Volume", {960, 500}, {1000, 40});
    Node& fillArea = MakeArea(node, "Fill Area");
    Node& fill = Box(fillArea, "Fill", {960, 500}, {0, 0});
    Node& handleArea = MakeArea(node, "Handle Slide Area");
    Node& handle = Box(handleArea, "Handle", {960, 500}, {40, 60});
    ui::Slider& slider = MakeSlider();
    // Constructed after the slider, so the set-up in MakeSlider must not raise the change event.
    std::vector<float> values;

    static Node& MakeArea(Node& parent, const std::string& name) {
        Node& area = parent.CreateChild(name);
        area.Rect().Stretch();
        return area;
    }
    ui::Slider& MakeSlider() {
        auto& s = node.AddComponent<ui::Slider>();
        s.SetFillRect(&fill);
        s.SetHandleRect(&handle);
        s.onValueChanged.Connect(s, [this](float v) { values.push_back(v); });
        return s;
    }
};

TEST_F(SliderTests, ValueIsClampedAndRoundedToWholeNumbers) {
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // The cases share one slider and run in order. The last leaves the value at 10, which the NaN
    // check below relies on.
    for (Case c : {Case{false, 3.4f, 3.4f}, Case{false, -5, 0}, Case{false, 25, 10}, Case{true, 3.4f, 3},
                   Case{true, 3.6f, 4}, Case{true, 99, 10}}) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set << (c.whole ? " whole" : "");
    }
    // NaN cannot be clamped by comparison, so it has to be ignored and the old value kept.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}

TEST_F(SliderTests, NotifiesOnlyRealChangesAndNotWhenAskedNotTo) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValueWithoutNotify(0.7f);
    slider.SetMaxValue(0.6f); // clamping the value is a change
    // The repeated 0.5 and the silent 0.7 are missing; lowering the maximum then cuts 0.7 to 0.6,
    // which is reported.
    EXPECT_THAT(values, ElementsAre(0.5f, 0.6f));
}

TEST_F(SliderTests, FillAndHandleFollowTheValue) {
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill.Rect().AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle.Rect().AnchorMin().x, 0.25f);
    EXPECT_NEAR(handle.Rect().WorldPosition().x, 460 + 250, 1e-3);

    slider.SetDirection(ui::SliderDirection::RightToLeft);
    // Reversing the direction mirrors the anchors: a value of 0.25 now starts the fill at 1 - 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(fill.Rect().AnchorMin().x, 0.75f);
    EXPECT_NEAR(handle.Rect().WorldPosition().x, 460 + 750, 1e-3);

    // For a filled image the slider sets the fill amount to carry the value.
    fill.GetComponent<ui::Image>()->SetType(ui::ImageType::Filled);
    slider.SetValue(0.4f);
    EXPECT_FLOAT_EQ(fill.GetComponent<ui::Image>()->FillAmount(), 0.4f);
}

TEST_F(SliderTests, PressingAndDraggingSetTheValueUnderThePointer) {
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    driver.Drag("Canvas/Volume", {{460 + 300, 500}, {2000, 500}});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    // The press at x 960 gives 50, the move to 760 gives 30, and x 2000 lies beyond the track and
    // is clamped to 100.
    EXPECT_THAT(values, ElementsAre(50, 30, 100)); // the press at the centre, then the drag

    slider.SetInteractable(false);
    driver.Drag("Canvas/Volume", {{460, 500}});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(SliderTests, GrabbingTheHandleDoesNotMakeTheValueJump) {
    slider.SetValue(0.5f);
    // Drops the 0.5 reported by the set-up, so the list shows only what the press does.
    values.clear();
    // Press on the handle 15 units right of its centre, then move 100 units right.
    driver.GetEngine().Service<engine::InputQueue>().PushPointer({engine::PointerAction::Down, {975, 500}});
    driver.Frames(1);
    EXPECT_TRUE(values.empty());
    driver.GetEngine().Service<engine::InputQueue>().PushPointer({engine::PointerAction::Move, {1075, 500}});
    driver.GetEngine().Service<engine::InputQueue>().PushPointer({engine::PointerAction::Up, {1075, 500}});
    driver.Frames(1);
    // The 15-unit grip offset is kept: the handle's centre goes to 1075 - 15 = 1060, and (1060 -
    // 460) / 1000 = 0.6.
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-4);
}

} // namespace
