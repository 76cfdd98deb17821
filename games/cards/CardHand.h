#pragma once

#include "games/cards/HandCardView.h"
#include "games/cards/PreparedCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace cards {

class HandCardCtrl;

// The own hand of a card table, as the Tiến Lên and Phỏm tables share it: the cards in display order, a card
// raised to choose it, a card dragged onto another to swap the two, and the rule that holds back the server's
// changes of the hand while the player is still rearranging it. Each card carries a HandCardCtrl that turns
// touches into calls on this hand; a table's hand adds how its cards enter and leave. Main thread.
class CardHand : public engine::Component {
public:
    // Card i rests at (kCardStep × i, 0); a raised card stands kRaise higher.
    static constexpr float kCardStep = 90;
    static constexpr float kRaise = 65;
    static constexpr float kSwapSeconds = 0.25f;

    // A card is chosen exactly when its anchored y lies strictly between 50 and 80.
    static bool IsSelected(const engine::Node& card);

    // The card numbers (id + 1) in display order, left to right, and one view per card at the same index.
    std::vector<int> handNumbers;
    std::vector<HandCardView> handViews;
    // Entry 0: the pressed or dragged card; entry 1: the card under the pointer during a drag.
    std::vector<PreparedCard> preparedCards;
    bool isDragging = false;
    // False from the start of a swap until it has finished.
    bool handSettled = true;
    // What runs once the hand settles: a held-back change of the hand. It runs once: running it empties it.
    std::vector<std::function<void()>> pendingHandAction;
    // The two position tweens of the last swap.
    tween::Tween swapTweenDragged;
    tween::Tween swapTweenTarget;

    void addCardPrepare(PreparedCard card);
    void removeCardPrepare();
    // Ends a drag: the dragged card swaps places with the card under the pointer, or goes back.
    void swapPrepareCard();
    // Ends a drag on now (its swap then runs what is held), or runs what is held once a swap has finished; at
    // once when the hand is already settled.
    void runWhenHandSettled();
    // `action` becomes the only held change and runs once the hand is settled.
    void RunWhenHandSettled(std::function<void()> action);
    void ClearPendingHandAction() { pendingHandAction.clear(); }

    // The ids of the chosen cards, in hand order.
    std::vector<int> ChosenIds() const;
    // A new card of id `id` under `parent`, looking as `model` (the scene's card template) and named with its card
    // number, with its highlight as first child and the table's touches (MakeCardCtrl); it enters the hand lists at
    // `index`, at the end when the index lies beyond them.
    engine::Node& AddHandCard(const engine::Node& model, engine::Node& parent, int id, std::size_t index);

    // The index in the hand of the first card of number `number`.
    std::optional<std::size_t> IndexOfNumber(int number) const;
    // Takes the card at `index` out of the hand lists; its object stays.
    HandCardView TakeOut(std::size_t index);
    // Every card object of the hand is destroyed at once and the hand is empty, with no press, drag or swap on.
    void DestroyHand();

protected:
    // The touches of a new hand card, added to it.
    virtual HandCardCtrl& MakeCardCtrl(engine::Node& card) = 0;
    // The table's widgets the hand uses: the blocker over the table while two cards swap.
    virtual engine::Node* Blocker() { return nullptr; }
    // A card was recorded into an empty press (`preparedCards` was empty).
    virtual void OnFirstCardPrepared() {}
    // The pointer left a card during a drag while no target was recorded.
    virtual void OnNoDragTarget() {}
    // A dragged card was put back where it was.
    virtual void OnPutBack() {}
    // What a held change waits for when no drag is on; a table whose cards also enter by a draw adds its own.
    virtual bool HandReady() const { return handSettled; }

    void ShowBlocker(bool shown);
    void InvokePendingHandAction();
    void Settled();

private:
    void PutBack(const PreparedCard& dragged);
    engine::Routine WaitUntilSettled();
};

// A table's card view `View` on the shared own hand: the parts every such hand answers alike.
template <class View> class OwnHand : public CardHand, public View {
public:
    std::vector<int> ChosenCards() const override { return ChosenIds(); }
    bool IsDragging() const override { return isDragging; }
    bool IsAutoDiscard() const override { return autoDiscard_; }
    void SetIsAutoDiscard(bool value) override { autoDiscard_ = value; }
    void ClearPendingHandAction() override { CardHand::ClearPendingHandAction(); }
    void RunWhenHandSettled(std::function<void()> action) override { CardHand::RunWhenHandSettled(std::move(action)); }

protected:
    bool autoDiscard_ = true;
};

} // namespace cards
