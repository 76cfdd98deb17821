/*
 * Checks where layout groups and size fitters put nodes, and when they run. A test builds children
 * under a panel of known place and size, runs a frame to let the layout pass work, and compares
 * corners and sizes with sums worked out by hand. The y axis points up, so a column starting at
 * the panel's top of 900 counts downwards. The later tests change one thing after a first frame
 * and check that the change reaches the layouts that depend on it, while untouched layouts stay as
 * they are.
 */
#include "UiFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using engine::Node;
using engine::Vec2;

namespace {

class LayoutTests : public UiFixture {
protected:
    // A 600×600 panel whose upper-left corner is at (100, 900).
    Node& panel = Area(canvas, "Panel", {400, 600}, {600, 600});

    Node& Child(const std::string& name, Vec2 size) {
        // Sets a size but no position, so where the node ends up is the group's work.
        Node& node = panel.CreateChild(name);
        node.Rect().SetSizeDelta(size);
        return node;
    }
    // A list content across the panel's top: a column that sizes its rows' heights and widths and fits its own
    // height to them.
    Node& FittedColumn(const std::string& name) {
        Node& column = panel.CreateChild(name);
        column.Rect().SetAnchors({0, 1}, {1, 1});
        // With anchors and pivot at the top edge, the column grows downwards when its height
        // changes.
        column.Rect().SetPivot({0.5f, 1});
        column.Rect().SetSizeDelta({0, 0});
        auto& group = column.AddComponent<ui::VerticalLayoutGroup>();
        group.SetChildControlHeight(true);
        group.SetChildControlWidth(true);
        group.SetChildForceExpandWidth(true);
        column.AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
        return column;
    }
    // The upper-left corner of a node in canvas units.
    static Vec2 TopLeft(const Node& node) {
        engine::Rect rect = node.Rect().WorldRect();
        // The rectangle's y is its lower edge, so the top is YMax.
        return {rect.x, rect.YMax()};
    }
};

TEST_F(LayoutTests, VerticalGroupStacksActiveChildrenFromTheTop) {
    auto& group = panel.AddComponent<ui::VerticalLayoutGroup>();
    // The first number is the left padding and the third the top one: A starts at 100 + 10 and 900
    // - 20.
    group.SetPadding({10, 0, 20, 0});
    group.SetSpacing(5);
    Node& a = Child("A", {100, 50});
    Node& hidden = Child("Hidden", {100, 70});
    Node& b = Child("B", {200, 30});
    Node& loose = Child("Loose", {10, 10});
    loose.AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
    hidden.SetActive(false);
    driver.Frames(1);

    EXPECT_EQ(TopLeft(a), Vec2(110, 880));
    // B's top is 880 - 50 - 5 = 825. The hidden child and the one that ignores the layout take
    // neither height nor spacing.
    EXPECT_EQ(TopLeft(b), Vec2(110, 825));
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 20 + 50 + 5 + 30);

    // Showing a child is a change: the next frame makes room for it.
    hidden.SetActive(true);
    driver.Frames(1);
    EXPECT_EQ(TopLeft(hidden), Vec2(110, 825));
    // The shown child takes 70 and one more spacing of 5, so B moves from 825 to 750.
    EXPECT_EQ(TopLeft(b), Vec2(110, 750));
}

TEST_F(LayoutTests, HorizontalGroupSizesControlledChildrenAndSharesTheRest) {
    auto& group = panel.AddComponent<ui::HorizontalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(true);
    group.SetSpacing(20);
    Node& fixed = Child("Fixed", {0, 0});
    auto& fixedElement = fixed.AddComponent<ui::LayoutElement>();
    fixedElement.SetPreferredWidth(100);
    Node& wide = Child("Wide", {0, 0});
    auto& wideElement = wide.AddComponent<ui::LayoutElement>();
    wideElement.SetPreferredWidth(80);
    wideElement.SetFlexibleWidth(1);
    driver.Frames(1);

    EXPECT_FLOAT_EQ(fixed.Rect().Size().x, 100);
    // Wide asks for 80 and, as the one flexible child, also gets the 400 left over, which makes
    // 480.
    EXPECT_FLOAT_EQ(wide.Rect().Size().x, 600 - 100 - 20);
    EXPECT_FLOAT_EQ(wide.Rect().Size().y, 600);
    EXPECT_EQ(TopLeft(wide), Vec2(220, 900));
}

TEST_F(LayoutTests, ChildAlignmentPlacesTheRowInTheFreeSpace) {
    auto& group = panel.AddComponent<ui::HorizontalLayoutGroup>();
    group.SetChildAlignment(ui::TextAnchor::LowerRight);
    Node& a = Child("A", {100, 50});
    Child("B", {100, 50});
    driver.Frames(1);
    // The two children use 200 of 600, so 400 is free to their left; they stand on the panel's
    // bottom edge at 300, which puts their top at 350.
    EXPECT_EQ(TopLeft(a), Vec2(100 + 400, 300 + 50));
}

TEST_F(LayoutTests, GridFillsRowsOfFixedColumnCount) {
    auto& grid = panel.AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(ui::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) {
        // The children's own size of 1 by 1 is replaced by the cell size.
        cells.push_back(&Child(std::to_string(i), {1, 1}));
    }
    driver.Frames(1);
    EXPECT_EQ(TopLeft(*cells[0]), Vec2(100, 900));
    // Columns are 100 + 10 apart, so the third starts at 100 + 220; rows are 50 + 5 apart, which
    // puts the fourth cell at 845.
    EXPECT_EQ(TopLeft(*cells[2]), Vec2(320, 900));
    EXPECT_EQ(TopLeft(*cells[3]), Vec2(100, 845));
    EXPECT_EQ(cells[4]->Rect().Size(), Vec2(100, 50));
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 105);

    grid.SetStartCorner(ui::GridCorner::UpperRight);
    driver.Frames(1);
    // The first cell goes to the third column, at the right of the block of cells and not at the
    // right edge of the panel.
    EXPECT_EQ(TopLeft(*cells[0]), Vec2(320, 900));
}

TEST_F(LayoutTests, ContentSizeFitterFollowsTheTextAndTheGroupBelowIt) {
    // Each row a text fitted to its lines.
    Node& content = FittedColumn("Content");
    Node& row = content.CreateChild("Row");
    auto& text = row.AddComponent<ui::Text>("một");
    text.SetFontSize(20); // 24 per line
    driver.Frames(1);
    EXPECT_FLOAT_EQ(content.Rect().Size().y, 24);
    EXPECT_FLOAT_EQ(row.Rect().Size().x, 600);

    text.SetText("một\nhai\nba");
    driver.Frames(1);
    // Three lines of 24. The text grows its row, the row grows the column, and the fitter follows,
    // all within one frame.
    EXPECT_FLOAT_EQ(content.Rect().Size().y, 72);

    // Long lines wrap at the row's width.
    text.SetText(std::string(120, 'x')); // 120 × 11 = 1320 wide: three lines at 600
    driver.Frames(1);
    EXPECT_FLOAT_EQ(content.Rect().Size().y, 72);
}

TEST_F(LayoutTests, NothingIsLaidOutAgainUntilSomethingChanges) {
    panel.AddComponent<ui::VerticalLayoutGroup>();
    Node& a = Child("A", {100, 50});
    Node& label = Child("Label", {100, 50});
    auto& text = label.AddComponent<ui::Text>("x");
    driver.Frames(1);

    a.Rect().SetAnchoredPosition({40, -40}); // a hand-made move: no input of the layout
    // Were the group to run in either frame, it would put A back at the top left.
    driver.Frames(2);
    EXPECT_EQ(a.Rect().AnchoredPosition(), Vec2(40, -40));

    text.SetText("xy"); // a child's asked size changes: the group runs and places A again
    driver.Frames(1);
    EXPECT_EQ(TopLeft(a), Vec2(100, 900));
}

TEST_F(LayoutTests, ForcedRebuildLaysOutAtOnce) {
    auto& group = panel.AddComponent<ui::VerticalLayoutGroup>();
    group.SetSpacing(10);
    Node& a = Child("A", {100, 50});
    Node& b = Child("B", {100, 50});
    // No frame runs in this test; the positions must be right as soon as the call returns.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(TopLeft(a), Vec2(100, 900));
    EXPECT_EQ(TopLeft(b), Vec2(100, 840));
}

TEST_F(LayoutTests, ImagesAskForTheirSpriteSize) {
    ui::Sprites::Current().Register("icon_gold", {64, 48});
    panel.AddComponent<ui::ContentSizeFitter>().SetHorizontalFit(ui::FitMode::PreferredSize);
    panel.AddComponent<ui::Image>("icon_gold");
    driver.Frames(1);
    EXPECT_FLOAT_EQ(panel.Rect().Size().x, 64);
    // Just the width is fitted, so the height stays at the panel's 600 and does not become the
    // sprite's 48.
    EXPECT_FLOAT_EQ(panel.Rect().Size().y, 600);
}

// The pass looks only at layouts a change reached: each change below must reach the layouts that read it.

TEST_F(LayoutTests, AResizeAboveReachesAStretchedGroupBelow) {
    Node& inner = panel.CreateChild("Inner");
    inner.Rect().Stretch();
    auto& row = inner.AddComponent<ui::HorizontalLayoutGroup>();
    row.SetChildControlWidth(true);
    row.SetChildForceExpandWidth(true);
    Node& a = inner.CreateChild("A");
    Node& b = inner.CreateChild("B");
    driver.Frames(1);
    EXPECT_FLOAT_EQ(a.Rect().Size().x, 300);

    // The change is made two levels above the children: Inner has no size of its own and takes the
    // panel's. At 800 wide around 400 the panel starts at 0, so B starts at 400.
    panel.Rect().SetSizeDelta({800, 600});
    driver.Frames(1);
    EXPECT_FLOAT_EQ(a.Rect().Size().x, 400);
    EXPECT_EQ(TopLeft(b), Vec2(400, 900));

    driver.GetEngine().SetScreenSize({960, 1080}); // the canvas: 1920 wide at half the scale, 2160 tall
    panel.Rect().SetAnchors({0, 0}, {0.5f, 1});
    panel.Rect().SetSizeDelta({0, 0});
    driver.Frames(1);
    // Half of the 1920 wide canvas is 960, shared by two children.
    EXPECT_FLOAT_EQ(a.Rect().Size().x, 480);
}

TEST_F(LayoutTests, AMovedChildLeavesOneGroupAndJoinsAnother) {
    panel.AddComponent<ui::VerticalLayoutGroup>();
    Node& a = Child("A", {100, 50});
    Node& b = Child("B", {100, 50});
    Node& other = Area(canvas, "Other", {1400, 600}, {300, 300});
    other.AddComponent<ui::VerticalLayoutGroup>();
    Node& c = other.CreateChild("C");
    c.Rect().SetSizeDelta({100, 80});
    driver.Frames(1);

    // Both groups have to run: the old one closes the gap, and the new one adds A below C, whose
    // height is 80.
    a.SetParent(&other, false);
    driver.Frames(1);
    EXPECT_EQ(TopLeft(b), Vec2(100, 900));
    EXPECT_EQ(TopLeft(a), Vec2(1250, 750 - 80));

    // The order of siblings decides the places, so changing it alone must also start a layout: A
    // goes to the top and C below it at 750 - 50.
    a.SetAsFirstSibling();
    driver.Frames(1);
    EXPECT_EQ(TopLeft(a), Vec2(1250, 750));
    EXPECT_EQ(TopLeft(c), Vec2(1250, 700));
}

TEST_F(LayoutTests, AChildTakenOutAndPutBackInOneFrameIsPlacedAgainWhereverItWasMoved) {
    // As a pool gives a row back and hands it out again before the next layout: the group's children are the
    // same, but the row was moved meanwhile.
    panel.AddComponent<ui::VerticalLayoutGroup>();
    Child("A", {100, 50});
    Node& b = Child("B", {100, 50});
    Node& holder = Area(canvas, "Holder", {1400, 600}, {300, 300});
    driver.Frames(1);
    ASSERT_EQ(TopLeft(b), Vec2(100, 850));

    b.SetParent(&holder, false);
    b.SetParent(&panel, false);
    b.Rect().SetLocalPosition({0, 0, 0});
    driver.Frames(1);
    EXPECT_EQ(TopLeft(b), Vec2(100, 850));
}

TEST_F(LayoutTests, AGroupShownAgainPlacesWhatChangedWhileItWasHidden) {
    panel.AddComponent<ui::VerticalLayoutGroup>();
    Node& a = Child("A", {100, 50});
    driver.Frames(1);
    panel.SetActive(false);
    Node& b = Child("B", {100, 30});
    a.Rect().SetSizeDelta({100, 70});
    // A frame passes while the panel is hidden, so the changes must be remembered until it is
    // shown.
    driver.Frames(1);
    panel.SetActive(true);
    driver.Frames(1);
    // A has grown to 70 meanwhile, so B starts at 900 - 70.
    EXPECT_EQ(TopLeft(b), Vec2(100, 830));

    // A component that starts asking for a size is a change too.
    b.AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
    b.Rect().SetAnchoredPosition({0, 0});
    Node& c = Child("C", {100, 10});
    driver.Frames(1);
    // B no longer takes part, so C takes the place directly below A.
    EXPECT_EQ(TopLeft(c), Vec2(100, 830));
    b.GetComponent<ui::LayoutElement>()->SetEnabled(false);
    driver.Frames(1);
    // A disabled element has no say, so B counts again with its height of 30 and pushes C down to
    // 800.
    EXPECT_EQ(TopLeft(c), Vec2(100, 800));
}

TEST_F(LayoutTests, AFitterFollowsItsTextsSizeFontAndMetrics) {
    Node& label = Child("Label", {10, 10});
    auto& fitter = label.AddComponent<ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(ui::FitMode::PreferredSize);
    fitter.SetVerticalFit(ui::FitMode::PreferredSize);
    auto& text = label.AddComponent<ui::Text>("abc");
    text.SetFontSize(20);
    driver.Frames(1);
    // Three letters of 11 and one line of 24 at font size 20; doubling the font size doubles both.
    EXPECT_EQ(label.Rect().Size(), Vec2(33, 24));

    text.SetFontSize(40);
    driver.Frames(1);
    EXPECT_EQ(label.Rect().Size(), Vec2(66, 48));

    // Metrics installed later (a renderer's) measure every text again.
    struct Wide : ui::FontMetrics {
        float Advance(std::string_view utf8, const ui::FontSpec&) const override {
            // Measures by bytes and takes no notice of the font, so "abc" is 30 wide whatever its
            // size.
            return 10.0f * static_cast<float>(utf8.size());
        }
        float LineHeight(const ui::FontSpec&) const override { return 50; }
    };
    // Neither the text nor its node changes here, so the new metrics themselves must cause the
    // layout.
    ui::Fonts::Current().SetMetrics(std::make_unique<Wide>());
    driver.Frames(1);
    EXPECT_EQ(label.Rect().Size(), Vec2(30, 50));
    // The metrics belong to Fonts::Current() and not to the label, so the test takes its own out
    // again.
    ui::Fonts::Current().SetMetrics(nullptr);
}

TEST_F(LayoutTests, AWrappedTextsHeightFollowsTheWidthItIsGiven) {
    // Narrower rows wrap into more lines.
    Node& column = FittedColumn("Column");
    column.CreateChild("Row").AddComponent<ui::Text>(std::string(60, 'x')).SetFontSize(20); // 660 wide
    driver.Frames(1);
    // At 11 a letter, 54 letters fit into 600, so 60 need two lines.
    EXPECT_FLOAT_EQ(column.Rect().Size().y, 48);

    panel.Rect().SetSizeDelta({300, 600}); // 27 letters a line: three lines
    driver.Frames(1);
    // The new width must reach the text before its height is asked for; with the old width it
    // would still be two lines.
    EXPECT_FLOAT_EQ(column.Rect().Size().y, 72);
}

} // namespace
