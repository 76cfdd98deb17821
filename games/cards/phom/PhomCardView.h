#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace cards::phom {

// What the Phỏm controller asks of the card views: the own hand (its cards, selection, drags and the rule that
// holds a server change back while the player rearranges it) and the cards on the table (the deals, the discard
// and meld rows, the flights). The controller owns the protocol and decides when; the views own every card
// object and decide how. Card ids are 0 to 51 (the controller drops any other before it calls). Seats are view
// seats (0 the own seat) except where a call says server seats.
//
// The scene puts one component that implements this on the controller's object or below it; without one the
// table runs without cards (NoPhomCardView).
class PhomCardView {
public:
    virtual ~PhomCardView() = default;

    // A match starts: every card object of the last match (discards, melds, revealed hands) and of the own hand
    // is destroyed, and no drag is on.
    virtual void ClearForNewMatch() = 0;

    // The clearing after a match, 5 s after its results: the same as at the start of a match.
    virtual void ClearAfterGameOver() = 0;

    // The deals, step sequences the controller starts and does not wait for. With `isReconnect` the hand comes
    // with the table data or SET_CARDS: it shows at once.
    virtual void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) = 0;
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

    // The selection as the state buttons read it: the ids of the raised cards in hand order.
    virtual std::vector<int> ChosenCards() const = 0;
    virtual std::size_t HandSize() const = 0;
    virtual bool IsDragging() const = 0;
    virtual void SetDragging(bool dragging) = 0;

    // The own discard or lay-down comes back as the player's own (false) or as the server's play after a
    // time-out (true, the default): the accepted REMOVE or DROP_AVAILABLE_BAND sets it false, `myCard` true.
    virtual bool IsAutoDiscard() const = 0;
    virtual void SetIsAutoDiscard(bool value) = 0;
    // The own draw has settled (or no draw is awaited any more): a held change no longer waits for it.
    virtual void SetDrawSettled() = 0;

    // `action` becomes the only held change and runs once the hand is settled (a drag is ended first, a swap
    // and a draw are waited for), at once when it already is.
    virtual void ClearPendingHandAction() = 0;
    virtual void RunWhenHandSettled(std::function<void()> action) = 0;
};

// A table without card views: nothing to show, an empty hand.
class NoPhomCardView final : public PhomCardView {
public:
    void ClearForNewMatch() override {}
    void ClearAfterGameOver() override {}
    void CrDevideCardForMe(const std::vector<int>& /*ids*/, bool /*isReconnect*/) override {}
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
    std::vector<int> ChosenCards() const override { return {}; }
    std::size_t HandSize() const override { return 0; }
    bool IsDragging() const override { return false; }
    void SetDragging(bool /*dragging*/) override {}
    bool IsAutoDiscard() const override { return autoDiscard_; }
    void SetIsAutoDiscard(bool value) override { autoDiscard_ = value; }
    void SetDrawSettled() override {}
    void ClearPendingHandAction() override {}
    void RunWhenHandSettled(std::function<void()> action) override {
        if (action) {
            action();
        }
    }

private:
    bool autoDiscard_ = true;
};

} // namespace cards::phom
