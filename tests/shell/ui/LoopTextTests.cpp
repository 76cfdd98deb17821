/*
 * A ticker moves its row of items to the left and, when one leaves the mask, puts it behind the
 * last and gives it a line from a list. The list is shared with the test, which may hand it over
 * empty and fill it later. Nothing moves until OnLoginSuccess delivers it. At 100 units a second,
 * positions follow from the time advanced, so the tests compare them with plain sums.
 */
#include "shell/ui/LoopText.h"

#include "platform/engine/Random.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Node;
using shell::LoopText;

// A ticker at the canvas centre behind an 800 × 100 mask (x from 560 to 1360), moving left at 100 units a second,
// with 400-wide items at world x 660, 1160 and 1660.
class LoopTextTests : public UiFixture {
protected:
    LoopTextTests() {
        // A fixed seed makes the ticker's random draws repeat from run to run.
        engine::Random::Seed(5);
        ticker.maskPanel = &Area(canvas, "Mask", {960, 540}, {800, 100});
        // Authored out of order: the ticker sorts its items by x at its first frame.
        for (float x : {500.0f, -300.0f, 200.0f}) {
            // An item is named after its authored x, which is relative to the ticker at 960:
            // "Item-300" starts at world x 660. The name stays the same when the item is moved to
            // the back.
            Node& item = tickerNode.CreateChild("Item" + std::to_string(static_cast<int>(x)));
            item.Rect().SetSizeDelta({400, 50});
            item.Rect().SetLocalPosition({x, 0, 0});
            item.AddComponent<ui::Text>("authored");
        }
        ticker.speed = {100, 0};
        ticker.direction = {-1, 0};
        driver.Frames(1);
    }

    Node& tickerNode = Area(canvas, "Ticker", {960, 540}, {800, 100});
    LoopText& ticker = tickerNode.AddComponent<LoopText>();
    std::shared_ptr<LoopText::Lines> lines = std::make_shared<LoopText::Lines>();

    // Names in the ticker's own order, front item first, which is not the order in which the nodes
    // were created.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& item : ticker.Items()) {
            names.push_back(item->Name());
        }
        return names;
    }
    float WorldX(const std::string& item) { return tickerNode.Find(item)->Rect().WorldPosition().x; }
    std::string TextOf(const std::string& item) { return tickerNode.Find(item)->GetComponent<ui::Text>()->GetText(); }
};

TEST_F(LoopTextTests, ItStaysStillUntilTheLinesArriveAndThenMovesAtItsSpeed) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"Item-300", "Item200", "Item500"}));
    driver.Advance(1);
    EXPECT_FLOAT_EQ(WorldX("Item-300"), 660);
    *lines = {"Chúc mừng An thắng 1,000,000"};
    ticker.OnLoginSuccess(lines);
    driver.Advance(0.5);
    // Half a second at 100 units is 50: 660 becomes 610, and the last item goes from 1460 to 1410.
    EXPECT_NEAR(WorldX("Item-300"), 610, 0.01f);
    EXPECT_NEAR(WorldX("Item500"), 1410, 0.01f);
}

TEST_F(LoopTextTests, AnItemThatLeftTheMaskOnTheLeftGoesBehindTheLastWithANewLine) {
    *lines = {"Chúc mừng An thắng 1,000,000"};
    ticker.OnLoginSuccess(lines);
    driver.Advance(0.95); // at 565: left of the mask's centre but still inside it
    EXPECT_EQ(Order().front(), "Item-300");
    EXPECT_EQ(TextOf("Item-300"), "authored");
    // After 1.05 seconds the item's centre is at 555, past the mask's left edge at 560. The centre
    // decides: its right half, up to 755, is still inside when it is moved.
    driver.Advance(0.1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Item200", "Item500", "Item-300"}));
    EXPECT_EQ(TextOf("Item-300"), "Chúc mừng An thắng 1,000,000"); // a single line repeats
    // Behind the last item by its width and 100 more.
    EXPECT_NEAR(WorldX("Item-300") - WorldX("Item500"), 500, 0.01f);
}

TEST_F(LoopTextTests, AnEmptyListGivesEmptyTextsAndLinesAddedLaterAreDrawnToo) {
    ticker.OnLoginSuccess(lines);
    driver.Advance(1.1);
    // With no line to draw, the recycled item is blanked and does not keep its authored text.
    EXPECT_EQ(TextOf("Item-300"), "");
    lines->push_back("Hũ Xèng nổ 5,000,000");
    // Item200 starts at 1160 and needs 6 seconds to reach 560; at 6.1 it has been recycled once,
    // after the line was added to the list.
    driver.Advance(5);
    EXPECT_EQ(TextOf("Item200"), "Hũ Xèng nổ 5,000,000");
}

TEST_F(LoopTextTests, AnItemOutsideTheMaskOnTheRightIsNotRecycled) {
    // The items now start at 2100, 2600 and 2900, so half a second leaves them all far beyond the
    // right edge at 1360. Being outside the mask is not enough to be recycled.
    tickerNode.Rect().SetWorldPosition({2400, 540, 0}); // every item right of the mask
    *lines = {"line"};
    ticker.OnLoginSuccess(lines);
    driver.Advance(0.5);
    EXPECT_EQ(Order().front(), "Item-300");
    EXPECT_EQ(TextOf("Item-300"), "authored");
}

TEST_F(LoopTextTests, LinesThatArriveBeforeItsFirstFrameStillStartTheTicker) {
    Node& early = Area(canvas, "Early", {960, 300}, {800, 100});
    Node& item = early.CreateChild("Item");
    item.Rect().SetSizeDelta({400, 50});
    auto& late = early.AddComponent<LoopText>();
    late.speed = {100, 0};
    late.direction = {-1, 0};
    // Called before any frame has run for this ticker, and with an empty list: neither may keep it
    // from starting.
    late.OnLoginSuccess(lines);
    driver.Advance(0.5);
    EXPECT_TRUE(late.IsRunning());
    EXPECT_NEAR(item.Rect().WorldPosition().x, 910, 0.01f);
}

} // namespace
