#pragma once

#include "games/cards/CardHand.h"
#include "games/cards/phom/PhomCardView.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace cards::phom {

class PhomTableCards;
class PhomUIControl;

// The own hand on the Phỏm table and the card views the controller calls: it deals the own hand, lets drawn
// cards in at the place the server names, and sends the own cards to the discard row and the meld rows; what
// lies on the table and the other seats' moves are the table's cards (PhomTableCards, on the same object).
// The hand never sorts itself: the deal's order, changed only by the player's drags and the draws. A held
// change of the hand waits for a swap and for the own draw to show its face. Main thread.
class PhomHand final : public OwnHand<PhomCardView> {
public:
    static constexpr float kDealGapSeconds = 0.125f;
    static constexpr float kReconnectShowSeconds = 0.5f;
    static constexpr float kFlightSeconds = 0.25f;
    static constexpr float kDrawSlideSeconds = 0.5f;
    static constexpr float kDrawScale = 0.7043f;
    // A laid-down card that is no longer in the hand (an eaten one) shrinks to a meld card's size.
    static constexpr float kLaidDownScale = 0.8348f;
    // Cards of the table's rows stand this far apart.
    static constexpr float kRowStep = 65;

    // Set when the own drawn card shows its face, when a hand of ten discards first, and by the results.
    bool drawSettled = false;

    void ClearForNewMatch() override;
    void ClearAfterGameOver() override;
    void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) override;
    void CrDevideCardForOtherPlayer(int viewSeat) override;
    void ShowFaceDownHand(int viewSeat) override;
    void LayDiscards(int viewSeat, const std::vector<int>& ids) override;
    void LayMelds(int viewSeat, const std::vector<int>& ids) override;
    void TransferDiscard(int fromViewSeat, int toViewSeat) override;
    void myCard(const std::vector<int>& ids, std::string_view action, int viewSeat, int index) override;
    void moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone) override;
    std::size_t HandSize() const override { return handNumbers.size(); }
    void SetDragging(bool dragging) override { isDragging = dragging; }
    void SetDrawSettled() override { drawSettled = true; }

    // Where hand card i rests.
    static engine::Vec2 RestAt(std::size_t index);

protected:
    engine::Node* Blocker() override;
    HandCardCtrl& MakeCardCtrl(engine::Node& card) override;
    bool HandReady() const override { return handSettled && drawSettled; }

private:
    PhomUIControl* Ui() const;
    PhomTableCards& Table();
    engine::Node* CardTemplate() const;
    engine::Node* HandContainer() const;

    engine::Routine CrDealMe(std::vector<int> ids, bool isReconnect);
    void Draw(int id, int index);
    void Discard(int id);
    void LayDown(const std::vector<int>& ids);
    void Send(int id, int viewSeat);
    void Eat(int id);
    // Every hand card from `from` on slides to its rest place.
    void CloseUp(std::size_t from = 0);
    // The card leaves the hand's touches and joins the match's cards on the table.
    void LeaveHand(engine::Node& card);

    engine::RoutineHandle deal_;
    // The slide of the last drawn card into the hand; a lay-down stops it where it stands.
    tween::Tween drawSlide_;
};

// Puts the card views on the Phỏm table: the own hand and the table's cards, on a node of their own under the
// table's root.
void AddPhomCardViews(engine::Node& root);

} // namespace cards::phom
