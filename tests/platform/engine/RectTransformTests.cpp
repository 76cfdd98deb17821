/*
 * Checks the layout arithmetic of RectTransform: anchors, pivot, offsets and size on one side,
 * world rectangles and hit tests on the other. The canvas is 1920 by 1080 units with its origin at
 * the bottom left, so expected values can be worked out by hand. The second fixture reads sizes
 * and world places once before each test, then changes something higher in the tree and reads
 * again. A change that fails to reach a kept value shows up there as an old number.
 */
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

class RectTransformTests : public testing::Test {
protected:
    engine::TestDriver driver;
    Node& root = driver.GetEngine().CreateRoot("Board");
};

TEST_F(RectTransformTests, AnchorsPivotAndCanvas) {
    Node& full = root.CreateChild("Full");
    root.Rect().Stretch();
    full.Rect().Stretch();
    EXPECT_EQ(full.Rect().Size(), (Vec2{1920, 1080}));
    EXPECT_EQ(root.Rect().WorldPosition().XY(), (Vec2{960, 540}));

    Node& corner = full.CreateChild("TopRight");
    corner.Rect().SetAnchors({1, 1}, {1, 1});
    corner.Rect().SetPivot({1, 1});
    corner.Rect().SetSizeDelta({200, 100});
    // Anchor and pivot both sit in the top right corner, so the pivot lands on (1920, 1080) and
    // the rectangle reaches 200 left and 100 down from it, to (1720, 980).
    EXPECT_EQ(corner.Rect().WorldRect(), (engine::Rect{1720, 980, 200, 100}));
    EXPECT_TRUE(corner.Rect().ContainsWorldPoint({1800, 1000}));
    EXPECT_FALSE(corner.Rect().ContainsWorldPoint({1700, 1000}));

    corner.Rect().SetLocalScale({-1, 1, 1}); // mirrored about its pivot
    // Mirrored, the rectangle spans 1920 to 2120 across, so a point beyond the canvas edge is now
    // inside.
    EXPECT_TRUE(corner.Rect().ContainsWorldPoint({1990, 1000}));
    corner.Rect().SetLocalScale({1, 1, 1});
    corner.Rect().SetRotationY(90); // edge-on: nothing to hit
    EXPECT_FALSE(corner.Rect().ContainsWorldPoint({1800, 1000}));
}

TEST_F(RectTransformTests, OffsetsMoveCornersAndSizeFollows) {
    Node& bar = root.CreateChild("Bar");
    bar.Rect().SetAnchors({0, 0}, {1, 0});
    bar.Rect().SetPivot({0.5f, 0});
    bar.Rect().SetSizeDelta({0, 80});
    bar.Rect().SetOffsetMin({20, 0});
    bar.Rect().SetOffsetMax({-20, 80});
    // Resized after the offsets are set, to show that they are kept as distances from the parent's
    // edges: 1000 - 20 - 20 = 960 wide, while the height stays 80 because both vertical anchors
    // are 0.
    root.Rect().SetSize({1000, 500});
    EXPECT_EQ(bar.Rect().Size(), (Vec2{960, 80}));
    EXPECT_EQ(bar.Rect().OffsetMin(), (Vec2{20, 0}));
}

TEST_F(RectTransformTests, SettersChainOnOneLine) {
    Node& badge = root.CreateChild("Badge");
    root.Rect().Stretch();
    badge.Rect().SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetSizeDelta({120, 60}).SetAnchoredPosition({40, -40});
    // The pivot is the top left corner, 40 in and 40 down from the canvas corner at (0, 1080).
    // That is (40, 1040), and 60 lower lies the bottom edge at 980.
    EXPECT_EQ(badge.Rect().WorldRect(), (engine::Rect{40, 980, 120, 60}));
    badge.Rect().Stretch().SetOffsetMin({10, 10}).SetOffsetMax({-10, -10});
    EXPECT_EQ(badge.Rect().Size(), (Vec2{1900, 1060}));
}

// Sizes and world maps are kept between changes; every change above a node must reach what it keeps.
class RectTransformKeptValuesTests : public testing::Test {
protected:
    // Each node is made below the one before it, so the order of these members must follow the
    // tree from the root down.
    engine::TestDriver driver;
    Node& root = Stretched(driver.GetEngine().CreateRoot("Canvas"));
    Node& panel = Sized(root.CreateChild("Panel"), {400, 200});
    Node& fill = Stretched(panel.CreateChild("Fill"));
    Node& dot = Sized(fill.CreateChild("Dot"), {10, 10});

    static Node& Stretched(Node& node) {
        node.Rect().Stretch();
        return node;
    }
    static Node& Sized(Node& node, Vec2 size) {
        node.Rect().SetSizeDelta(size);
        return node;
    }
    // The panel is centred on (960, 540) and the fill covers it, so the dot's centre is there too
    // and its corner 5 less each way.
    void SetUp() override {
        // Read once, so that every value below is a kept one.
        ASSERT_EQ(dot.Rect().WorldRect(), (Rect{955, 535, 10, 10}));
        ASSERT_EQ(fill.Rect().Size(), (Vec2{400, 200}));
    }
};

TEST_F(RectTransformKeptValuesTests, AMoveScaleOrTurnAboveMovesWhatIsBelow) {
    panel.Rect().SetAnchoredPosition({100, 50});
    EXPECT_EQ(dot.Rect().WorldRect(), (Rect{1055, 585, 10, 10}));
    panel.Rect().SetLocalScale({2, 2, 1});
    // The dot lies on the panel's pivot at (1060, 590), so scaling doubles its size to 20 but
    // leaves its centre. The half turn below leaves it for the same reason.
    EXPECT_EQ(dot.Rect().WorldRect(), (Rect{1050, 580, 20, 20}));
    panel.Rect().SetRotationZ(180);
    EXPECT_NEAR(dot.Rect().WorldPosition().x, 1060, 1e-3);
    panel.Rect().SetPivot({0, 0}); // the panel now reaches from its place up and right, turned and doubled
    // The dot is now (200, 100) from the pivot, doubled to (400, 200) and turned to (-400, -200),
    // which takes it from (1060, 590) to (660, 390).
    EXPECT_NEAR(dot.Rect().WorldPosition().x, 1060 - 2 * 200, 1e-3);
    EXPECT_NEAR(dot.Rect().WorldPosition().y, 590 - 2 * 100, 1e-3);
}

TEST_F(RectTransformKeptValuesTests, AResizeAboveResizesWhatStretchesBelow) {
    panel.Rect().SetSizeDelta({600, 300});
    EXPECT_EQ(fill.Rect().Size(), (Vec2{600, 300}));
    // Changing the anchors keeps the size delta and not the size, so the old 600 by 300 is added
    // to the parent's size.
    panel.Rect().SetAnchors({0, 0}, {1, 1}); // now 1920 + 600 by 1080 + 300
    EXPECT_EQ(fill.Rect().Size(), (Vec2{2520, 1380}));
    EXPECT_EQ(dot.Rect().Size(), (Vec2{10, 10}));
}

TEST_F(RectTransformKeptValuesTests, AReparentOrACanvasChangeReachesTheSubtree) {
    Node& other = Sized(root.CreateChild("Other"), {100, 100});
    other.Rect().SetAnchoredPosition({-500, 0});
    fill.SetParent(&other, false);
    EXPECT_EQ(fill.Rect().Size(), (Vec2{100, 100}));
    // Other is centred on (460, 540), and the fill keeps its stretch and takes the new parent's
    // size and place.
    EXPECT_EQ(dot.Rect().WorldRect(), (Rect{455, 535, 10, 10}));

    driver.GetEngine().SetScreenSize({960, 540}); // the canvas stays 1920 × 1080 at half the scale
    driver.GetEngine().SetMatchWidthOrHeight(1);
    driver.GetEngine().SetScreenSize({1080, 1080}); // matched on the height: 1080 × 1080 canvas units
    EXPECT_EQ(root.Rect().Size(), (Vec2{1080, 1080}));
    // The canvas centre moved to (540, 540), so Other is centred on (40, 540) and the dot's corner
    // is 5 less each way.
    EXPECT_EQ(dot.Rect().WorldRect(), (Rect{35, 535, 10, 10}));
}

} // namespace
