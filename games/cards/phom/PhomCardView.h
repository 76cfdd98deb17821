#pragma once

#include "games/cards/OwnHandView.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace cards::phom {

// What the Phỏm controller asks of the card views: the own hand (OwnHandView, with the rule that holds a server
// change back also while the own draw settles) and the cards on the table (the deals, the discard and meld rows,
// the flights). The controller owns the protocol and decides when; the views own every card object and decide
// how. Seats are view seats (0 the own seat) except where a call says server seats. On this table the clearings
// destroy the discards, the melds and the revealed hands with the own hand; the own hand also comes with
// SET_CARDS; the accepted REMOVE or DROP_AVAILABLE_BAND makes the own discard or lay-down the player's own, and
// `myCard` the server's again.
//
// The scene puts one component that implements this on the controller's object or below it; without one the
// table runs without cards (NoPhomCardView).
class PhomCardView : public OwnHandView {
public:
    // Another seat's deal, a step sequence the controller starts and does not wait for.
    virtual void CrDevideCardForOtherPlayer(int viewSeat) = 0;

    // A board entry of a running match: another seat's face-down hand shows; its discards and its melds lie in
    // their rows.
    virtual void ShowFaceDownHand(int viewSeat) = 0;
    virtual void LayDiscards(int viewSeat, const std::vector<int>& ids) = 0;
    virtual void LayMelds(int viewSeat, const std::vector<int>& ids) = 0;

    // The newest discard of one seat's discard row passes to another seat's row; nothing when the row is empty.
    virtual void TransferDiscard(int fromViewSeat, int toViewSeat) = 0;

    // The own cards: "take" (a drawn card enters the hand at `index`), "eat", "remove", "final" and "send" (to
    // the meld row of `viewSeat`). Sets IsAutoDiscard again.
    virtual void myCard(const std::vector<int>& ids, std::string_view action, int viewSeat, int index) = 0;
    // Another player's move: seats are server seats (-1 the deck), zones the wire's zone - 1; `toZone` -9 with
    // equal seats reveals that seat's hand.
    virtual void moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone) = 0;

    virtual std::size_t HandSize() const = 0;
    virtual void SetDragging(bool dragging) = 0;
    // The own draw has settled (or no draw is awaited any more): a held change no longer waits for it.
    virtual void SetDrawSettled() = 0;
};

// A table without card views: nothing to show, an empty hand.
class NoPhomCardView final : public NoOwnHand<PhomCardView> {
public:
    void CrDevideCardForOtherPlayer(int /*viewSeat*/) override {}
    void ShowFaceDownHand(int /*viewSeat*/) override {}
    void LayDiscards(int /*viewSeat*/, const std::vector<int>& /*ids*/) override {}
    void LayMelds(int /*viewSeat*/, const std::vector<int>& /*ids*/) override {}
    void TransferDiscard(int /*fromViewSeat*/, int /*toViewSeat*/) override {}
    void myCard(const std::vector<int>& /*ids*/, std::string_view /*action*/, int /*viewSeat*/,
                int /*index*/) override {
        autoDiscard_ = true;
    }
    void moveCard(const std::vector<int>& /*ids*/, int /*fromSeat*/, int /*toSeat*/, int /*fromZone*/,
                  int /*toZone*/) override {}
    std::size_t HandSize() const override { return 0; }
    void SetDragging(bool /*dragging*/) override {}
    void SetDrawSettled() override {}
};

} // namespace cards::phom
