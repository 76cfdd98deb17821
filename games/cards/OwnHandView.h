#pragma once

#include <functional>
#include <vector>

namespace cards {

// What a card table's controller asks of the own hand, on every table whose hand is a CardHand: the deal, the
// clearings, the selection the state buttons read, whether a drag is on, and the rule that holds a server change
// of the hand back while the player rearranges it. A table's card view adds its own table's cards and moves.
// Card ids are 0 to 51 (the controller drops any other before it calls).
class OwnHandView {
public:
    virtual ~OwnHandView() = default;

    // A match starts: every card object of the last match and of the own hand is destroyed, and no drag is on.
    virtual void ClearForNewMatch() = 0;
    // The clearing after a match, 5 s after its results.
    virtual void ClearAfterGameOver() = 0;
    // The own deal, a step sequence the controller starts and does not wait for. With `isReconnect` the hand
    // comes with the table data (or the table's own hand push): the cards show at once.
    virtual void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) = 0;

    // The selection as the state buttons read it: the ids of the raised cards in hand order.
    virtual std::vector<int> ChosenCards() const = 0;
    virtual bool IsDragging() const = 0;

    // The own play comes back as the player's own (false) or as the server's play after a time-out (true, the
    // default): the table's accepted play sets it false, the view's own move of those cards true again.
    virtual bool IsAutoDiscard() const = 0;
    virtual void SetIsAutoDiscard(bool value) = 0;

    // Holding back the server's changes of the hand (`pendingHandAction`): the held action is dropped; the
    // action becomes the only one held and runs once the hand is settled (a drag is ended first, a swap waits to
    // finish), at once when it already is.
    virtual void ClearPendingHandAction() = 0;
    virtual void RunWhenHandSettled(std::function<void()> action) = 0;
};

// A table's card view `View` without card objects: nothing shows, the hand is empty, a held change runs at once.
template <class View> class NoOwnHand : public View {
public:
    void ClearForNewMatch() override {}
    void ClearAfterGameOver() override {}
    void CrDevideCardForMe(const std::vector<int>& /*ids*/, bool /*isReconnect*/) override {}
    std::vector<int> ChosenCards() const override { return {}; }
    bool IsDragging() const override { return false; }
    bool IsAutoDiscard() const override { return autoDiscard_; }
    void SetIsAutoDiscard(bool value) override { autoDiscard_ = value; }
    void ClearPendingHandAction() override {}
    void RunWhenHandSettled(std::function<void()> action) override {
        if (action) {
            action();
        }
    }

protected:
    bool autoDiscard_ = true;
};

} // namespace cards
