#pragma once

#include "games/cards/OwnHandView.h"
#include "platform/engine/Signal.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace cards::tienlen {

// What the Tiến Lên controller asks of the card views: the own hand (OwnHandView) and the cards on the table
// (deals, flights, the sets played). The controller owns the protocol and decides when; the views own every card
// object and decide how. Seats are view seats (0 the own seat, 1 to 3 the others). On this table a match's start
// also empties the table's set lists (a card object that cannot be destroyed is logged "can not destroy at here"
// and the rest go on), the clearing after a match also destroys the sets on the table, and the reply to
// FIRE_CARD makes the own fired move the player's own, `myCard` the server's again.
//
// The scene puts one component that implements this on the controller's object or below it; without one the
// table runs without cards (NoCardView).
class TienLenCardView : public OwnHandView {
public:
    // CLEAR_CARDS: the earlier sets and then the current set on the table are destroyed; the next lead starts on
    // an empty table.
    virtual void ClearTable() = 0;
    // The face-down cards still flying to the seats are destroyed at once.
    virtual void DestroyDealFlights() = 0;

    // Another seat's deal, a step sequence the controller starts and does not wait for; with `isReconnect` the
    // cards show at once.
    virtual void CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) = 0;
    // The set lying on the table when the player enters a running match.
    virtual void LayTableSet(const std::vector<int>& ids) = 0;

    // The own cards: "remove" flies the played cards to the table, "show" reveals the remaining cards at the end
    // of a match; an id that is not in the hand is skipped. Both set IsAutoDiscard again.
    virtual void myCard(const std::vector<int>& ids, std::string_view action) = 0;
    // Another seat's cards: "" flies them to the table, "show" reveals them beside the seat.
    virtual void moveCard(const std::vector<int>& ids, int slotId, std::string_view action) = 0;

    // Lowers the raised cards.
    virtual void LowerChosenCards() = 0;
    // How many cards take part in the press or drag on now (`preparedCards`).
    virtual std::size_t PreparedCount() const = 0;
    virtual bool HandHasCards() const = 0;

    // What the hand tells the table. A hand card was pressed with no other card in the press (in the turn state
    // the unselect button shows); the pointer left a card during a drag with no target recorded (it hides).
    engine::Signal<> handCardPressed;
    engine::Signal<> dragTargetMissing;
};

// A table without card views: nothing to show, an empty hand.
class NoCardView final : public NoOwnHand<TienLenCardView> {
public:
    void ClearTable() override {}
    void DestroyDealFlights() override {}
    void CrDevideCardForOtherPlayer(int /*slotId*/, int /*cardCount*/, bool /*isReconnect*/) override {}
    void LayTableSet(const std::vector<int>& /*ids*/) override {}
    void myCard(const std::vector<int>& /*ids*/, std::string_view /*action*/) override { autoDiscard_ = true; }
    void moveCard(const std::vector<int>& /*ids*/, int /*slotId*/, std::string_view /*action*/) override {}
    void LowerChosenCards() override {}
    std::size_t PreparedCount() const override { return 0; }
    bool HandHasCards() const override { return false; }
};

} // namespace cards::tienlen
