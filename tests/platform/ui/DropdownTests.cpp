/*
 * Tests a dropdown from the player's side: clicks go through the driver by node path, and the
 * results are read from the caption, the value and the recorded notifications. Opening puts a list
 * and a blocker directly under the canvas, beside the dropdown and not inside it, so the tests
 * also check that both go away again.
 */
#include "UiFixture.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

using engine::Node;
using testing::ElementsAre;

namespace {

class DropdownTests : public UiFixture {
protected:
    Node& node = Box(canvas, "GameFilter", {960, 800}, {400, 60});
    // Members are built in this order because MakeDropdown needs the finished caption.
    ui::Text& caption = MakeCaption();
    ui::Dropdown& dropdown = MakeDropdown();
    std::vector<int> chosen;

    ui::Text& MakeCaption() {
        Node& label = node.CreateChild("Label");
        label.Rect().Stretch();
        auto& text = label.AddComponent<ui::Text>();
        // The label covers the whole box, so it lets rays through to the box's own graphic.
        text.SetRaycastTarget(false);
        return text;
    }
    ui::Dropdown& MakeDropdown() {
        auto& d = node.AddComponent<ui::Dropdown>();
        d.SetCaptionText(&caption);
        d.SetOptions({"Tất cả", "Tiến Lên", "Phỏm"});
        d.onValueChanged.Connect(d, [this](int index) { chosen.push_back(index); });
        return d;
    }
};

TEST_F(DropdownTests, ClickOpensTheListAndAChoiceClosesIt) {
    EXPECT_EQ(driver.Text("Canvas/GameFilter"), "Tất cả");
    driver.Click("Canvas/GameFilter");
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items are numbered from 0, so "Item 2" is the third option.
    EXPECT_EQ(driver.Text("Canvas/Dropdown List/Item 2"), "Phỏm");

    driver.Click("Canvas/Dropdown List/Item 2");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(driver.Find("Canvas/Dropdown List"), nullptr);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Phỏm");
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(DropdownTests, APressOutsideTheListClosesItWithoutAChoice) {
    Box(canvas, "Other", {200, 200}, {100, 100});
    driver.Click("Canvas/GameFilter");
    // While the list is open, its blocker takes every press outside it.
    EXPECT_THROW(driver.Click("Canvas/Other"), std::runtime_error);
    driver.Click("Canvas/Blocker");
    driver.Frames(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(driver.Find("Canvas/Blocker"), nullptr);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DropdownTests, ValueStaysWithinTheOptions) {
    // Three options end at index 2, so 7 becomes 2, and listeners hear the value after clamping.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    // The value drops from 2 to 0 with the shorter list, but no notification follows: chosen still
    // holds a single 2 at the end.
    dropdown.SetOptions({"Một"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "Một");
    dropdown.ClearOptions();
    EXPECT_EQ(caption.GetText(), "");
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(DropdownTests, HidingTheDropdownClosesItsList) {
    driver.Click("Canvas/GameFilter");
    // The list is no child of this node, so hiding the node does not hide it by itself; the
    // dropdown has to remove it.
    node.SetActive(false);
    driver.Frames(1);
    EXPECT_EQ(driver.Find("Canvas/Dropdown List"), nullptr);
}

} // namespace
