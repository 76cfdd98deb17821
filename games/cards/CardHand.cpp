/*
 * Keeps the hand's numbers and views in step while cards are added, removed, chosen and swapped. A
 * press or drag records cards in preparedCards, and swapPrepareCard then either animates a swap or
 * puts the dragged card back. Both ways end in Settled, which marks the hand settled and runs the
 * change held back meanwhile. Tween callbacks and waiting code hold Refs and check them, since
 * cards or the hand may be gone by then.
 */
#include "games/cards/CardHand.h"

#include "games/cards/CardNodes.h"
#include "games/cards/CardSprites.h"
#include "games/cards/HandCardCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"

#include <string>

#include <utility>

namespace cards {
namespace {

constexpr engine::Color kBorderColor = engine::Color::Rgba8(255, 214, 90, 110);

} // namespace

// A card raised by kRaise (65) falls in the middle of this band, a resting one at 0 well below it.
bool CardHand::IsSelected(const engine::Node& card) {
    const float y = card.Rect().AnchoredPosition().y;
    return y > 50 && y < 80;
}

// A card with id 0 discards what was recorded and becomes entry 0 itself. The hook runs before the
// card is stored, so an override still finds the list empty.
void CardHand::addCardPrepare(PreparedCard card) {
    if (card.id == 0) {
        preparedCards.clear();
    }
    if (preparedCards.empty()) {
        OnFirstCardPrepared();
    }
    preparedCards.push_back(std::move(card));
}

// Drops the target only; entry 0, the dragged card, stays recorded.
void CardHand::removeCardPrepare() {
    if (preparedCards.size() < 2) {
        OnNoDragTarget();
        return;
    }
    preparedCards.erase(preparedCards.begin() + 1);
}

std::vector<int> CardHand::ChosenIds() const {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < handViews.size() && i < handNumbers.size(); ++i) {
        if (const engine::Node* card = handViews[i].Rtf(); card && IsSelected(*card)) {
            chosen.push_back(handNumbers[i] - 1);
        }
    }
    return chosen;
}

// Id 7 gives a card named "8" with number 8 in handNumbers. Names and numbers must keep this
// shape, because a swap finds its cards by the number read from the recorded name.
engine::Node& CardHand::AddHandCard(const engine::Node& model, engine::Node& parent, int id, std::size_t index) {
    engine::Node& card = MakeCardLike(model, parent, std::to_string(id + 1));
    engine::Node& border = card.CreateChild("Border");
    border.Rect().Stretch();
    auto& glow = border.AddComponent<ui::Image>();
    glow.SetColor(kBorderColor);
    // The highlight covers the whole card and must not catch the touches meant for it.
    glow.SetRaycastTarget(false);
    HandCardCtrl& ctrl = MakeCardCtrl(card);
    ctrl.hand = engine::Ref<CardHand>(*this);
    ctrl.border = border;
    ctrl.cardId = id;
    border.SetActive(false);
    const std::size_t at = index < handNumbers.size() ? index : handNumbers.size();
    handViews.insert(handViews.begin() + static_cast<std::ptrdiff_t>(at), {card, card.Get<ui::Image>(), border});
    handNumbers.insert(handNumbers.begin() + static_cast<std::ptrdiff_t>(at), id + 1);
    return card;
}

std::optional<std::size_t> CardHand::IndexOfNumber(int number) const {
    for (std::size_t i = 0; i < handNumbers.size(); ++i) {
        if (handNumbers[i] == number) {
            return i;
        }
    }
    return std::nullopt;
}

// The index must lie inside the hand; it is not checked. Both lists lose the same entry, so the
// cards behind it stay aligned.
HandCardView CardHand::TakeOut(std::size_t index) {
    HandCardView view = handViews[index];
    handViews.erase(handViews.begin() + static_cast<std::ptrdiff_t>(index));
    handNumbers.erase(handNumbers.begin() + static_cast<std::ptrdiff_t>(index));
    return view;
}

// Sets the settled flag directly instead of calling Settled, so a held change does not run from
// here and stays pending.
void CardHand::DestroyHand() {
    for (const HandCardView& view : handViews) {
        if (engine::Node* card = view.Rtf()) {
            engine::DestroyImmediate(*card);
        }
    }
    handViews.clear();
    handNumbers.clear();
    preparedCards.clear();
    isDragging = false;
    // A swap whose cards are gone never finishes on its own.
    handSettled = true;
}

void CardHand::swapPrepareCard() {
    // A swap still moving ends first: only one swap moves at a time.
    swapTweenDragged.Complete();
    swapTweenTarget.Complete();
    // Comes after the two completions, because the target tween's callback sets this flag to true
    // through Settled.
    handSettled = false;
    if (preparedCards.empty()) {
        Settled();
        return;
    }
    // Copied, because preparedCards is cleared before or while the callbacks still need the entry.
    const PreparedCard dragged = preparedCards[0];
    if (preparedCards.size() < 2) {
        PutBack(dragged);
        return;
    }
    const PreparedCard target = preparedCards[1];
    const std::optional<int> draggedNumber = CardNumberOf(dragged.name);
    const std::optional<int> targetNumber = CardNumberOf(target.name);
    const std::optional<std::size_t> from = draggedNumber ? IndexOfNumber(*draggedNumber) : std::nullopt;
    const std::optional<std::size_t> to = targetNumber ? IndexOfNumber(*targetNumber) : std::nullopt;
    engine::Node* draggedCard = dragged.rtf.Get();
    engine::Node* targetCard = target.rtf.Get();
    if (!from || !to || !draggedCard || !targetCard) {
        PutBack(dragged);
        return;
    }
    // The lists take the new order before the cards move, so the hand already reads correctly
    // during the animation.
    std::swap(handNumbers[*from], handNumbers[*to]);
    std::swap(handViews[*from], handViews[*to]);
    ShowBlocker(true);

    draggedCard->SetParent(target.parrentRtf.Get(), true);
    draggedCard->SetSiblingIndex(target.slib);
    engine::Ref<CardHand> self(*this);
    swapTweenDragged = tween::DOAnchorPos(*draggedCard, target.pos, kSwapSeconds).OnComplete([dragged] {
        engine::Node* card = dragged.rtf.Get();
        if (!card) {
            return;
        }
        if (engine::Node* border = dragged.border.Get()) {
            border->SetActive(false);
        }
        // The height follows the card's own isClicked, not the slot it lands in: a raised card
        // dropped on a resting one at x 180 ends at (180, 65).
        card->Rect().SetAnchoredPosition({card->Rect().AnchoredPosition().x, dragged.isClicked ? kRaise : 0});
    });

    // The target's final sibling index is set only when its tween ends.
    targetCard->SetAsLastSibling();
    swapTweenTarget = tween::DOAnchorPos(*targetCard, dragged.pos, kSwapSeconds).OnComplete([self, dragged, target] {
        if (engine::Node* card = target.rtf.Get()) {
            card->SetSiblingIndex(dragged.slib);
            if (engine::Node* border = target.border.Get()) {
                border->SetActive(false);
            }
            card->Rect().SetAnchoredPosition({card->Rect().AnchoredPosition().x, target.isClicked ? kRaise : 0});
        }
        // This callback alone finishes the swap for the hand. Settled comes last because it may
        // run a held change, which should find no recorded cards and no blocker.
        if (CardHand* hand = self.Get()) {
            hand->preparedCards.clear();
            hand->ShowBlocker(false);
            hand->Settled();
        }
    });
}

void CardHand::PutBack(const PreparedCard& dragged) {
    if (engine::Node* card = dragged.rtf.Get()) {
        card->SetParent(dragged.parrentRtf.Get(), true);
        card->Rect().SetAnchoredPosition(dragged.pos);
        card->SetSiblingIndex(dragged.slib);
    }
    preparedCards.clear();
    OnPutBack();
    Settled();
}

// The flag is set first so that the held change sees a settled hand.
void CardHand::Settled() {
    handSettled = true;
    InvokePendingHandAction();
}

void CardHand::InvokePendingHandAction() {
    // Taken before it runs, so a held change never runs twice (a swap's end and a waiting check may both
    // come to it).
    std::vector<std::function<void()>> actions = std::exchange(pendingHandAction, {});
    // Runs over the local list, so an action may hold a new change without disturbing this loop.
    for (auto& action : actions) {
        // Calling an empty std::function would throw.
        if (action) {
            action();
        }
    }
}

void CardHand::RunWhenHandSettled(std::function<void()> action) {
    pendingHandAction.clear();
    pendingHandAction.push_back(std::move(action));
    runWhenHandSettled();
}

void CardHand::runWhenHandSettled() {
    if (isDragging) {
        // The pressed card ends its drag; its swap's end runs what is held.
        std::vector<engine::Ref<HandCardCtrl>> cards;
        for (const HandCardView& view : handViews) {
            if (engine::Node* card = view.Rtf()) {
                if (HandCardCtrl* ctrl = card->GetComponent<HandCardCtrl>()) {
                    cards.emplace_back(*ctrl);
                }
            }
        }
        // The Refs were gathered first because ending a drag can run a held change that alters
        // handViews, which would break a loop over it.
        for (const engine::Ref<HandCardCtrl>& ctrl : cards) {
            if (HandCardCtrl* live = ctrl.Get()) {
                live->EndProcess();
            }
        }
        return;
    }
    if (!pendingHandAction.empty()) {
        StartRoutine(WaitUntilSettled());
    }
}

engine::Routine CardHand::WaitUntilSettled() {
    // Asks HandReady instead of the flag, so a table's own conditions count too.
    while (!HandReady()) {
        co_await engine::NextFrame{};
    }
    // Does nothing if the end of a swap has already run the held change.
    InvokePendingHandAction();
}

void CardHand::ShowBlocker(bool shown) {
    if (engine::Node* blocker = Blocker()) {
        blocker->SetActive(shown);
    }
}

} // namespace cards
