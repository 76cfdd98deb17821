/*
 * Checks conversions between screen pixels and canvas units, and the notifications of the safe
 * area. The canvas stays 1920 by 1080 units, so at a screen of 960 by 540 one pixel equals two
 * units, and most expected numbers follow from that factor.
 */
#include "UiFixture.h"

#include "platform/ui/SafeArea.h"
#include "platform/ui/ScreenSpace.h"

#include <gmock/gmock.h>

using engine::Node;
using engine::Vec2;

namespace {

class ScreenSpaceTests : public UiFixture {};

TEST_F(ScreenSpaceTests, ScreenPointsMapToLocalPointsAndWorldPointsBack) {
    driver.GetEngine().SetScreenSize({960, 540});
    Node& card = Area(canvas, "Card", {400, 300}, {100, 200});
    card.Rect().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(ui::ScreenSpace::ScreenToLocalPoint(card.Rect(), {210, 160}, local));
    EXPECT_NEAR(local.x, 10, 1e-4); // screen (210, 160) is canvas (420, 320): 20 right and up, halved by the scale
    EXPECT_NEAR(local.y, 10, 1e-4);
    EXPECT_EQ(ui::ScreenSpace::WorldToScreenPoint(card.Rect().WorldPosition()), Vec2(200, 150));
    // The card is 100 units wide at scale 2, so 200 units or 100 pixels around x 200 of the
    // screen: it spans 150 to 250, with 240 inside and 260 outside.
    EXPECT_TRUE(ui::ScreenSpace::RectContainsScreenPoint(card.Rect(), {240, 150}));
    EXPECT_FALSE(ui::ScreenSpace::RectContainsScreenPoint(card.Rect(), {260, 150}));

    card.Rect().SetRotationY(90); // edge-on: nothing to map to
    EXPECT_FALSE(ui::ScreenSpace::ScreenToLocalPoint(card.Rect(), {200, 150}, local));
}

TEST_F(ScreenSpaceTests, SafeAreaIsTheScreenUntilSetAndTellsItsListeners) {
    auto& safe = ui::SafeArea::Current();
    EXPECT_EQ(safe.Pixels(), (engine::Rect{0, 0, 1920, 1080}));
    std::vector<engine::Rect> heard;
    engine::Connection listener = safe.changed.Connect([&](engine::Rect area) { heard.push_back(area); });
    safe.Set({80, 0, 1760, 1080});
    safe.Set({80, 0, 1760, 1080});
    // Neither the repeated area nor the negative width reaches the listener, and the last Set
    // comes after it has disconnected, so one call of four is heard.
    safe.Set({0, 0, -1, 5});
    listener.Disconnect();
    safe.Set({0, 0, 1920, 1080});
    EXPECT_THAT(heard, testing::ElementsAre(engine::Rect{80, 0, 1760, 1080}));

    driver.GetEngine().SetScreenSize({960, 540});
    safe.Set({40, 0, 880, 540});
    EXPECT_EQ(safe.InCanvas(), (engine::Rect{80, 0, 1760, 1080}));
}

} // namespace
