/*
 * Tests toggles alone and in a group that keeps at most one of its members on. A helper builds
 * numbered tabs under the group's node and logs their changes as "Tab0 on" or "Tab0 off", so tests
 * can check both the final state and the order of events. Tests that depend on the group's own
 * choice of a first toggle run one frame after creating the tabs, since that is when it is made.
 */
#include "UiFixture.h"

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gmock/gmock.h>

using engine::Node;
using testing::ElementsAre;

namespace {

class ToggleTests : public UiFixture {
protected:
    ui::ToggleGroup& group = canvas.CreateChild("Tabs").AddComponent<ui::ToggleGroup>();
    std::vector<std::string> changes;

    ui::Toggle& Tab(int index, bool on = false) {
        std::string name = "Tab" + std::to_string(index);
        // Centres are 300 apart and tabs 200 wide, so they never overlap and a click reaches just
        // one.
        Node& node = Box(*canvas.Find("Tabs"), name, {200.0f + 300.0f * static_cast<float>(index), 500}, {200, 100});
        Node& check = Box(node, "Check", node.Rect().WorldPosition().XY(), {50, 50});
        auto& toggle = node.AddComponent<ui::Toggle>();
        toggle.SetGraphic(check.GetComponent<ui::Image>());
        // The starting state is set silently and the handler connected last, so building a tab
        // logs nothing.
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(&group);
        // The name is captured by value because the local string is gone when the event fires.
        toggle.onValueChanged.Connect(node,
                                      [this, name](bool isOn) { changes.push_back(name + (isOn ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ToggleTests, ClickFlipsAndTheCheckMarkShowsOnlyWhenOn) {
    Node& node = Box(canvas, "Sound", {500, 500}, {100, 100});
    Node& check = Box(node, "Check", {500, 500}, {50, 50});
    auto& toggle = node.AddComponent<ui::Toggle>();
    toggle.SetGraphic(check.GetComponent<ui::Image>());
    // A new toggle is off, and its graphic is hidden through the drawn alpha.
    EXPECT_EQ(check.GetComponent<ui::Image>()->DrawnColor().a, 0);

    driver.Click("Canvas/Sound");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(check.GetComponent<ui::Image>()->DrawnColor().a, 1);
    driver.Click("Canvas/Sound");
    EXPECT_FALSE(toggle.IsOn());

    toggle.SetInteractable(false);
    driver.Click("Canvas/Sound");
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ToggleTests, GroupKeepsExactlyOneOnWithoutSwitchOff) {
    ui::Toggle& first = Tab(0, true);
    ui::Toggle& second = Tab(1);
    Tab(2);
    driver.Frames(1);

    driver.Click("Canvas/Tabs/Tab1");
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
    // Pressing the one that is on keeps it on, and says so again.
    driver.Click("Canvas/Tabs/Tab1");
    EXPECT_TRUE(second.IsOn());
    // The toggle losing its place reports before the one that was clicked. Tab2 was off throughout
    // and stays silent.
    EXPECT_THAT(changes, ElementsAre("Tab0 off", "Tab1 on", "Tab1 on"));
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&second));
}

TEST_F(ToggleTests, GroupThatAllowsSwitchOffCanEndWithNoneOn) {
    // Set before the first frame; otherwise the group would switch Tab0 on by itself and the two
    // clicks would not start from off.
    group.SetAllowSwitchOff(true);
    ui::Toggle& first = Tab(0);
    Tab(1);
    driver.Frames(1);
    EXPECT_FALSE(group.AnyTogglesOn()); // nothing is switched on for it

    driver.Click("Canvas/Tabs/Tab0");
    driver.Click("Canvas/Tabs/Tab0");
    EXPECT_FALSE(first.IsOn());
    EXPECT_THAT(changes, ElementsAre("Tab0 on", "Tab0 off"));
}

TEST_F(ToggleTests, GroupSwitchesTheFirstOnWhenNoneIsAndAllowsAllOffOnRequest) {
    ui::Toggle& first = Tab(0);
    Tab(1);
    driver.Frames(1);
    EXPECT_TRUE(first.IsOn());

    // The explicit request overrides the rule that one stays on, but does not change the setting
    // itself.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(ToggleTests, SettingWithoutNotifyRaisesNothing) {
    group.SetAllowSwitchOff(true);
    ui::Toggle& first = Tab(0);
    ui::Toggle& second = Tab(1);
    first.SetIsOnWithoutNotify(true);
    // The group still allows only one on: the second silently turns the first off, so neither the
    // setter nor its side effect is logged.
    second.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTests, AToggleThatLeavesTheGroupNoLongerCounts) {
    ui::Toggle& first = Tab(0, true);
    ui::Toggle& second = Tab(1);
    driver.Frames(1);
    // Deactivating the node takes the toggle out of the group at once, with no frame needed before
    // the next change.
    first.GetNode().SetActive(false);
    second.SetIsOn(true);
    EXPECT_TRUE(first.IsOn()); // hidden toggles are left alone
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&second));
}

} // namespace
