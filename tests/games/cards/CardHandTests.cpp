/*
 * Tests the shared card hand through a small table of its own, with a click rule that moves a card
 * and an extra condition for a settled hand. AddCard() builds the node, its controller and the
 * hand's records by hand, then the driver clicks cards or runs frames. Both tests look at the
 * state the hand keeps: the prepared cards and the action still pending.
 */
#include "games/cards/CardHand.h"
#include "games/cards/HandCardCtrl.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Node;
using engine::Vec2;

// A table whose click flips a card up or down by 65, and whose hand also waits for a drawn card to show.
class FlipCardCtrl final : public cards::HandCardCtrl {
protected:
    void ClickMove() override {
        engine::RectTransform& rect = GetNode().Rect();
        // The offset is chosen from the old state, so isRaised may be flipped only afterwards. Two
        // clicks add 65 and -65 and bring the card back to its start.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, isRaised ? -65.0f : 65.0f});
        isRaised = !isRaised;
    }
    Vec2 DragOffset() const override { return grabOffset; }
};

class DrawingHand final : public cards::CardHand {
public:
    bool drawSettled = true;

protected:
    // Both flags must hold; a drag that has ended is not enough while a drawn card is still on its
    // way.
    bool HandReady() const override { return handSettled && drawSettled; }
    cards::HandCardCtrl& MakeCardCtrl(Node& card) override { return card.AddComponent<FlipCardCtrl>(); }
};

class CardHandTests : public testing::Test {
protected:
    engine::TestDriver driver;
    // The order of these members matters: MakeCanvas() uses the driver, and the hand and the row
    // are created on the canvas.
    Node& canvas = MakeCanvas();
    DrawingHand& hand = canvas.AddComponent<DrawingHand>();
    Node& row = canvas.CreateChild("Hand");

    Node& MakeCanvas() {
        Node& root = driver.GetEngine().CreateRoot("Canvas");
        root.Rect().Stretch();
        return root;
    }
    // Node name and hand number are the id plus one, while sprite and cardId keep the id itself:
    // AddCard(4) makes the node "5" showing card_4. The x position uses the hand's size before
    // this card is added, so the first card lies at 0 and the second at 90.
    Node& AddCard(int id) {
        Node& card = row.CreateChild(std::to_string(id + 1));
        card.Rect().SetSizeDelta({120, 170});
        card.Rect().SetAnchoredPosition({90.0f * static_cast<float>(hand.handNumbers.size()), 0});
        card.AddComponent<ui::Image>("card_" + std::to_string(id));
        auto& ctrl = card.AddComponent<FlipCardCtrl>();
        ctrl.hand = engine::Ref<cards::CardHand>(hand);
        ctrl.cardId = id;
        hand.handNumbers.push_back(id + 1);
        hand.handViews.push_back({card, card.GetComponent<ui::Image>(), nullptr});
        return card;
    }
};

TEST_F(CardHandTests, ATablesOwnClickRuleMovesTheCard) {
    Node& card = AddCard(4);
    driver.Click("Canvas/Hand/5");
    EXPECT_EQ(card.Rect().AnchoredPosition().y, 65);
    EXPECT_TRUE(cards::CardHand::IsSelected(card));
    driver.Click("Canvas/Hand/5");
    EXPECT_EQ(card.Rect().AnchoredPosition().y, 0);
    // The press stays recorded without a drag; nothing swaps.
    ASSERT_EQ(hand.preparedCards.size(), 1u);
    EXPECT_EQ(hand.preparedCards[0].name, "5");
    EXPECT_TRUE(hand.handSettled);
}

TEST_F(CardHandTests, AHeldChangeWaitsForWhatTheTableAddsToASettledHandAndRunsOnce) {
    AddCard(4);
    hand.drawSettled = false;
    int ran = 0;
    hand.RunWhenHandSettled([&] { ++ran; });
    driver.Frames(3);
    EXPECT_EQ(ran, 0);
    hand.drawSettled = true;
    // Several frames pass after the hand settles, so an action that was not removed after its run
    // would count more than once.
    driver.Frames(3);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(hand.pendingHandAction.empty());
}

} // namespace
