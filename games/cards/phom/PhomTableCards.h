#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <vector>

namespace engine {
class Node;
}

namespace cards::phom {

class PhomController;
class PhomUIControl;

// What lies on the Phỏm table during a match: every seat's discard row and meld row (each a container whose
// first child is the row's template), the other seats' deals, draws, discards, lay-downs, eats and sends, and
// their hands revealed at the end. Discard rows of view seats 0 and 1 grow leftwards from x = 260 with the newest
// card first, those of seats 2 and 3 rightwards from 0 with the newest last; meld rows of seats 0 and 2 run along
// x, those of the side seats along y. Main thread.
class PhomTableCards : public engine::Component {
public:
    static constexpr float kStep = 65;
    static constexpr float kFlightSeconds = 0.25f;
    static constexpr float kTurnSeconds = 0.125f;
    static constexpr int kOtherHandCards = 9;

    // Every card object put on the table in this match; destroyed at the next match start.
    std::vector<engine::Ref<engine::Node>> matchCardObjects;
    // The card that last landed on a discard row; empty once it is gone (eaten, or cleared).
    engine::Ref<engine::Node> lastDiscard;

    void Track(engine::Node& card);
    void DestroyMatchCards();

    // The rows of a view seat: the template and its container; null outside the table.
    engine::Node* DiscardTemplate(int viewSeat) const;
    engine::Node* MeldTemplate(int viewSeat) const;
    engine::Node* HandObject(int viewSeat) const;
    static engine::Node* ContainerOf(engine::Node* templateCard);
    // The newest card of a seat's discard row; null when the row holds only its template.
    engine::Node* NewestDiscard(int viewSeat) const;
    // lastDiscard, or else the newest discard of the first seat in `order` that holds a player and a discard.
    engine::Node* FindLastDiscard(const std::vector<int>& order);

    // A board of a running match: the discards and melds lie in their rows at once.
    void LayDiscards(int viewSeat, const std::vector<int>& ids);
    void LayMelds(int viewSeat, const std::vector<int>& ids);
    void TransferDiscard(int fromViewSeat, int toViewSeat);

    // Another player's move (server seats, zones the wire's minus one); see PhomCardView.
    void moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone);
    engine::Routine CrDealOther(int viewSeat);
    // A copy of the deck flies to a seat's hand and goes.
    void FlyDeckCard(int viewSeat);
    // The seat's place label shows "ĂN" for 2 s.
    void ShowEat(int viewSeat);

    PhomUIControl* Ui() const;
    PhomController* Controller() const;

private:
    void Reveal(int viewSeat, const std::vector<int>& ids);
    void LaySeatsOwn(int viewSeat, const std::vector<int>& ids, int toZone);
    void OtherEat(int viewSeat);
    void OtherSend(int fromView, int toView, const std::vector<int>& ids);
    // A copy of a row's template under its container with the face of `id`, shown and tracked.
    engine::Node& CopyInRow(engine::Node& templateCard, int id);
};

} // namespace cards::phom
