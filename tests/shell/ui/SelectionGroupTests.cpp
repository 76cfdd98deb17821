/*
 * Checks how a tab bar keeps one selection: a press switches a toggle, its row passes the change
 * to the DataIndex, and that tells its listeners, upon which the rows recolour their labels. An
 * index of -1 means that nothing is selected. Tests with tabs call MakeRows first, choosing
 * whether all toggles may be off at once. The last test leaves the toggles out and binds recording
 * rows straight to the group.
 */
#include "shell/ui/DataIndex.h"
#include "shell/ui/ItemChangeColor.h"
#include "shell/ui/ItemEquip.h"

#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Node;
using shell::DataIndex;
using shell::ItemChangeColor;

constexpr Color kSelected{1, 0, 0, 1};
constexpr Color kNormal{0.5f, 0.5f, 0.5f, 1};

// The index group and the toggle group sit on the same node. Keep tabs declared first, as the two
// members after it are initialised from it.
class SelectionGroupTests : public UiFixture {
protected:
    Node& tabs = canvas.CreateChild("Tabs");
    DataIndex& group = tabs.AddComponent<DataIndex>();
    ui::ToggleGroup& toggles = tabs.AddComponent<ui::ToggleGroup>();
    // Plain pointers to components that their nodes own, so an entry must not be used once its row
    // has been destroyed.
    std::vector<ItemChangeColor*> rows;
    std::vector<int> seen; // the group's index at each change, as its listeners read it

    // Rows side by side, each a toggle of the tab bar with a label.
    void MakeRows(int count, bool allowSwitchOff) {
        toggles.SetAllowSwitchOff(allowSwitchOff);
        // Connected before any row exists, so the list also catches a selection made during the
        // first frame.
        group.changeIndex().Connect(group, [this] { seen.push_back(group.Index()); });
        for (int i = 0; i < count; ++i) {
            // Rows lie at x = 300, 600, 900 and are 200 wide, so a gap of 100 keeps a click from
            // hitting a neighbour.
            Node& node =
                Box(tabs, "Row" + std::to_string(i), {300.0f + 300.0f * static_cast<float>(i), 500}, {200, 100});
            auto& label = node.CreateChild("Label").AddComponent<ui::Text>("Tab " + std::to_string(i));
            // Otherwise the label, lying on top of its row, could take the press meant for the
            // toggle.
            label.SetRaycastTarget(false);
            auto& toggle = node.AddComponent<ui::Toggle>();
            toggle.SetGroup(&toggles);
            auto& row = node.AddComponent<ItemChangeColor>();
            row.textLabel = &label;
            row.myToggle = &toggle;
            row.toColor = kSelected;
            row.startColor = kNormal;
            row.valueDislay = "value " + std::to_string(i);
            row.SetIndex(i);
            label.SetColor(kNormal);
            rows.push_back(&row);
        }
        // After this frame the rows follow the group. If all-off is forbidden, row 0 is selected
        // by now too.
        driver.Frames(1);
    }

    Color LabelColor(int row) { return rows[static_cast<size_t>(row)]->textLabel->Color(); }
    void Click(int row) { driver.Click("Canvas/Tabs/Row" + std::to_string(row)); }
};

TEST_F(SelectionGroupTests, APressSelectsItsRowAndTheOldRowTurnsBack) {
    MakeRows(3, true);
    EXPECT_EQ(group.Index(), -1);
    Click(1);
    EXPECT_EQ(group.Index(), 1);
    EXPECT_EQ(group.valueDisplay, "value 1");
    EXPECT_EQ(LabelColor(1), kSelected);
    Click(2);
    EXPECT_EQ(group.Index(), 2);
    // The toggle group switches the old toggle off before the new one reports on, so the change passes through
    // "none", as it does on the engine these screens were made for.
    EXPECT_THAT(seen, testing::ElementsAre(1, -1, 2));
    EXPECT_EQ(LabelColor(1), kNormal);
    EXPECT_EQ(LabelColor(2), kSelected);
    EXPECT_TRUE(rows[2]->isEquip());
    EXPECT_FALSE(rows[1]->isEquip());
}

TEST_F(SelectionGroupTests, PressingTheSelectedRowAgainChangesNothing) {
    MakeRows(3, false); // the group switches its first toggle on at its first frame
    EXPECT_EQ(group.Index(), 0);
    Click(2);
    ASSERT_EQ(group.Index(), 2);
    // Compared by count, since the list already holds the changes that led to row 2.
    size_t before = seen.size();
    Click(2);
    EXPECT_EQ(group.Index(), 2);
    EXPECT_EQ(seen.size(), before);
    EXPECT_EQ(LabelColor(2), kSelected);
}

TEST_F(SelectionGroupTests, SwitchingTheSelectedToggleOffClearsTheSelection) {
    MakeRows(3, true);
    Click(1);
    // The second press switches the toggle off, which the group allows here. The index falls to -1
    // and LastIndex keeps the row that was selected before.
    Click(1);
    EXPECT_EQ(group.Index(), -1);
    EXPECT_EQ(group.LastIndex(), 1);
    EXPECT_EQ(LabelColor(1), kNormal);
}

TEST_F(SelectionGroupTests, ResettingTheGroupSwitchesEveryRowOffAndForbidsAllOffAgain) {
    MakeRows(3, false);
    tabs.CreateChild("Divider"); // a child that is no row is passed over
    Click(2);
    // All rows end up off although the group forbids that, so the rule must be lifted during the
    // reset; the last check sees it in force again.
    group.ResetDataItemChangeColorEle();
    EXPECT_EQ(group.Index(), -1);
    EXPECT_EQ(group.LastIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LabelColor(i), kNormal) << i;
        EXPECT_FALSE(rows[static_cast<size_t>(i)]->myToggle->IsOn()) << i;
    }
    EXPECT_FALSE(toggles.AllowSwitchOff());
}

TEST_F(SelectionGroupTests, SettingTheCurrentIndexRaisesNothing) {
    MakeRows(2, true);
    group.SetIndex(1);
    group.SetIndex(1);
    EXPECT_THAT(seen, testing::ElementsAre(1));
    // The first call moved the index from -1 to 1. Had the second counted as a change, LastIndex
    // would now be 1.
    EXPECT_EQ(group.LastIndex(), -1);
    EXPECT_EQ(LabelColor(1), kSelected); // the rows follow a selection made by code too
}

TEST_F(SelectionGroupTests, ADestroyedRowLeavesItsGroupAndTheOthersStillFollow) {
    MakeRows(3, true);
    // The count includes the listener added by MakeRows, so the test compares the difference and
    // not a fixed number.
    size_t listeners = group.changeIndex().ListenerCount();
    engine::Destroy(rows[1]->GetNode());
    driver.Frames(1);
    EXPECT_EQ(group.changeIndex().ListenerCount(), listeners - 1);
    // No row answers to index 1 any more; selecting it must do no harm, and the move on to 2 must
    // still reach row 2.
    group.SetIndex(1);
    group.SetIndex(2);
    EXPECT_EQ(LabelColor(2), kSelected);
}

// A row kind that records what the group asks of it.
class RecordingRow : public shell::ItemEquip {
public:
    // Kept in order, so a test can check the sequence as well as the number of calls.
    std::vector<std::string> calls;

protected:
    void OnInitEquip() override { calls.push_back("init"); }
    void OnEquip() override { calls.push_back("equip"); }
    void OnUnEquip() override { calls.push_back("unequip"); }
};

TEST_F(SelectionGroupTests, BindingShowsTheCurrentStateAndARowWithoutGroupOnlyLogs) {
    // Selected before the row is bound, so the row has to read the current index on binding and
    // cannot wait for a change: hence "init" and "equip" at once.
    group.SetIndex(4);
    auto& bound = canvas.CreateChild("Bound").AddComponent<RecordingRow>();
    bound.InitEquip(&group, 4);
    EXPECT_THAT(bound.calls, testing::ElementsAre("init", "equip"));
    group.SetIndex(5);
    // Keeps the group from the first binding. The index is already 5, so the row is equipped at
    // once.
    bound.InitEquip(5); // bound again: one listener, not two
    // With two listeners this one change would record "unequip" twice.
    group.SetIndex(-1);
    EXPECT_THAT(bound.calls, testing::ElementsAre("init", "equip", "unequip", "init", "equip", "unequip"));

    auto& loose = canvas.CreateChild("Loose").AddComponent<RecordingRow>();
    engine::LogCapture log;
    // Silences the log's output; the capture still counts the two messages, one for each button
    // call.
    engine::Log::SetQuiet(true);
    loose.ButtonEquip();
    loose.ButtonUnEquip();
    engine::Log::SetQuiet(false);
    EXPECT_EQ(log.Count("must join its DataIndex"), 2u);
    EXPECT_EQ(group.Index(), -1);
}

} // namespace
