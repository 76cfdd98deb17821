/*
 * Checks the flat list of graphics that CollectGraphics makes from the node trees: the order of
 * its entries, the colour after canvas groups and the clip rectangle after masks. The tests build
 * small trees and compare the entries with values worked out by hand.
 */
#include "UiFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/RectMask2D.h"

#include <gmock/gmock.h>

using engine::Node;
using testing::ElementsAre;

namespace {

class GraphicOrderTests : public UiFixture {
protected:
    // Reduces the entries to node names, keeping their order from back to front.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const ui::GraphicEntry& entry : ui::CollectGraphics(driver.GetEngine())) {
            names.push_back(entry.graphic->GetNode().Name());
        }
        return names;
    }
};

TEST_F(GraphicOrderTests, RootsBySortingOrderThenEachTreeParentsBeforeChildren) {
    Node& board = Box(canvas, "Board", {500, 500}, {100, 100});
    Box(board, "Card", {500, 500}, {10, 10});
    Box(canvas, "Hud", {500, 500}, {100, 100});
    Node& overlay = driver.GetEngine().CreateRoot("Overlay");
    // With -1 this root goes behind the canvas, which has no sorting order set, although it was
    // created later.
    overlay.AddComponent<ui::Canvas>().SetSortingOrder(-1);
    Box(overlay, "Toast", {500, 500}, {100, 100});
    Node& hidden = Box(canvas, "Hidden", {500, 500}, {100, 100});
    hidden.SetActive(false);

    // Card follows its parent Board and comes before Hud, Board's sibling; the inactive node is
    // left out.
    EXPECT_THAT(Order(), ElementsAre("Toast", "Board", "Card", "Hud"));
}

TEST_F(GraphicOrderTests, CanvasGroupAlphasMultiplyUnlessAGroupIgnoresItsParents) {
    Node& popup = Box(canvas, "Popup", {500, 500}, {100, 100});
    popup.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    Node& row = Box(popup, "Row", {500, 500}, {100, 100});
    row.GetComponent<ui::Image>()->SetColor({1, 1, 1, 0.5f});
    row.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    Node& badge = Box(row, "Badge", {500, 500}, {10, 10});
    auto& own = badge.AddComponent<ui::CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    own.SetAlpha(0.8f);

    auto entries = ui::CollectGraphics(driver.GetEngine());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FLOAT_EQ(entries[0].color.a, 0.5f);
    // The image's own 0.5, the row's group at 0.5 and the popup's group at 0.5 multiply to 0.125.
    EXPECT_FLOAT_EQ(entries[1].color.a, 0.125f);
    // The badge ignores both groups above it, so its own 0.8 is all that counts.
    EXPECT_FLOAT_EQ(entries[2].color.a, 0.8f);
    EXPECT_FLOAT_EQ(row.GetComponent<ui::Image>()->DrawnColor().a, 0.125f);
}

TEST_F(GraphicOrderTests, MasksClipTheirSubtreeToTheIntersectionOfTheirRectangles) {
    Node& outer = Area(canvas, "Outer", {500, 500}, {200, 200});
    outer.AddComponent<ui::RectMask2D>();
    Node& inner = Area(outer, "Inner", {600, 500}, {200, 100});
    inner.AddComponent<ui::RectMask2D>();
    Box(inner, "Row", {600, 500}, {1000, 1000});

    auto entries = ui::CollectGraphics(driver.GetEngine());
    // The two masks sit on plain areas without graphics, so the row is the single entry.
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].clip);
    // Outer covers 400 to 600 both ways; Inner covers 500 to 700 across and 450 to 550 up. They
    // share 500 to 600 and 450 to 550, which is 100 by 100.
    EXPECT_EQ(*entries[0].clip, (engine::Rect{500, 450, 100, 100}));
}

} // namespace
