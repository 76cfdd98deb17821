#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

using engine::Node;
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
    EXPECT_EQ(corner.Rect().WorldRect(), (engine::Rect{1720, 980, 200, 100}));
    EXPECT_TRUE(corner.Rect().ContainsWorldPoint({1800, 1000}));
    EXPECT_FALSE(corner.Rect().ContainsWorldPoint({1700, 1000}));

    corner.Rect().SetLocalScale({-1, 1, 1}); // mirrored about its pivot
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
    root.Rect().SetSize({1000, 500});
    EXPECT_EQ(bar.Rect().Size(), (Vec2{960, 80}));
    EXPECT_EQ(bar.Rect().OffsetMin(), (Vec2{20, 0}));
}

TEST_F(RectTransformTests, SettersChainOnOneLine) {
    Node& badge = root.CreateChild("Badge");
    root.Rect().Stretch();
    badge.Rect().SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetSizeDelta({120, 60}).SetAnchoredPosition({40, -40});
    EXPECT_EQ(badge.Rect().WorldRect(), (engine::Rect{40, 980, 120, 60}));
    badge.Rect().Stretch().SetOffsetMin({10, 10}).SetOffsetMax({-10, -10});
    EXPECT_EQ(badge.Rect().Size(), (Vec2{1900, 1060}));
}

} // namespace
