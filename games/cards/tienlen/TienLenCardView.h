#pragma once

#include "platform/engine/Signal.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace cards::tienlen {

// What the Tiến Lên controller asks of the card views: the own hand (its cards, selection, drags) and the cards
// on the table (deals, flights, the sets played). The controller owns the protocol and decides when; the views
// own every card object and decide how. Card ids are 0 to 51 (the controller drops any other before it calls);
// seats are view seats (0 the own seat, 1 to 3 the others).
//
// The scene puts one component that implements this on the controller's object or below it; without one the
// table runs without cards (NoCardView).
class TienLenCardView {
public:
    virtual ~TienLenCardView() = default;

    // A match starts: every card object of the last match is destroyed (a failure is logged "can not destroy
    // at here" and the rest go on), the hand is empty and no drag is on, the table's set lists are empty.
    virtual void ClearForNewMatch() = 0;
    // CLEAR_CARDS: the earlier sets and then the current set on the table are destroyed; the next lead starts on
    // an empty table.
    virtual void ClearTable() = 0;
    // The face-down cards still flying to the seats are destroyed at once.
    virtual void DestroyDealFlights() = 0;
    // The clearing after a match, 5 s after its results: every card object of the match and the sets on the
    // table are destroyed.
    virtual void ClearAfterGameOver() = 0;

    // The deals; step sequences of the view that the controller starts and does not wait for. With
    // `isReconnect` the board comes with the table data on entry: the cards show at once.
    virtual void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) = 0;
    virtual void CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) = 0;
    // The set lying on the table when the player enters a running match.
    virtual void LayTableSet(const std::vector<int>& ids) = 0;

    // The own cards: "remove" flies the played cards to the table, "show" reveals the remaining cards at the end
    // of a match; an id that is not in the hand is skipped. Both set IsAutoDiscard again.
    virtual void myCard(const std::vector<int>& ids, std::string_view action) = 0;
    // Another seat's cards: "" flies them to the table, "show" reveals them beside the seat.
    virtual void moveCard(const std::vector<int>& ids, int slotId, std::string_view action) = 0;

    // The selection as the state buttons read it: the ids of the raised cards in hand order; lowering them.
    virtual std::vector<int> ChosenCards() const = 0;
    virtual void LowerChosenCards() = 0;
    // How many cards take part in the press or drag on now (`preparedCards`).
    virtual std::size_t PreparedCount() const = 0;
    virtual bool HandHasCards() const = 0;
    virtual bool IsDragging() const = 0;

    // The own fired move comes back as the player's own (false) or as the server's play after a time-out
    // (true, the default): the reply to FIRE_CARD sets it false, `myCard` sets it true again.
    virtual bool IsAutoDiscard() const = 0;
    virtual void SetIsAutoDiscard(bool value) = 0;

    // Holding back the server's changes of the hand while the player rearranges it (`pendingHandAction`): the
    // held action is dropped; the action becomes the only one held and runs once the hand is settled (a drag
    // is ended first, a swap waits to finish), at once when it already is.
    virtual void ClearPendingHandAction() = 0;
    virtual void RunWhenHandSettled(std::function<void()> action) = 0;

    // What the hand tells the table. A hand card was pressed with no other card in the press (in the turn state
    // the unselect button shows); the pointer left a card during a drag with no target recorded (it hides).
    engine::Signal<> handCardPressed;
    engine::Signal<> dragTargetMissing;
};

// A table without card views: nothing to show, an empty hand.
class NoCardView final : public TienLenCardView {
public:
    void ClearForNewMatch() override {}
    void ClearTable() override {}
    void DestroyDealFlights() override {}
    void ClearAfterGameOver() override {}
    void CrDevideCardForMe(const std::vector<int>& /*ids*/, bool /*isReconnect*/) override {}
    void CrDevideCardForOtherPlayer(int /*slotId*/, int /*cardCount*/, bool /*isReconnect*/) override {}
    void LayTableSet(const std::vector<int>& /*ids*/) override {}
    void myCard(const std::vector<int>& /*ids*/, std::string_view /*action*/) override { autoDiscard_ = true; }
    void moveCard(const std::vector<int>& /*ids*/, int /*slotId*/, std::string_view /*action*/) override {}
    std::vector<int> ChosenCards() const override { return {}; }
    void LowerChosenCards() override {}
    std::size_t PreparedCount() const override { return 0; }
    bool HandHasCards() const override { return false; }
    bool IsDragging() const override { return false; }
    bool IsAutoDiscard() const override { return autoDiscard_; }
    void SetIsAutoDiscard(bool value) override { autoDiscard_ = value; }
    void ClearPendingHandAction() override {}
    void RunWhenHandSettled(std::function<void()> action) override {
        if (action) {
            action();
        }
    }

private:
    bool autoDiscard_ = true;
};

} // namespace cards::tienlen
