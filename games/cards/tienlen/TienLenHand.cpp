/*
 * Turns the controller's calls into cards that move on screen, using tweens and one deal
 * coroutine. The deal puts cards into the hand lists; TakeOutCard removes them when they are
 * played or revealed, and a played card then joins the table's current set. The touch blocker goes
 * up before a deal or a play and comes down when the animation ends or an early exit is taken.
 * Tween callbacks hold Refs and test them first, because a card or the hand may be destroyed
 * before the tween completes.
 */
#include "games/cards/tienlen/TienLenHand.h"

#include "games/cards/CardNodes.h"
#include "games/cards/CardSprites.h"
#include "games/cards/tienlen/TLMNCardCtrl.h"
#include "games/cards/tienlen/TienLenTableCards.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"

#include <string>
#include <utility>

namespace cards::tienlen {
namespace {

constexpr float kPlayFlightSeconds = 0.5f;
constexpr float kRevealSeconds = 0.25f;
constexpr float kLandScaleSeconds = 0.05f;
// Scale of a card once it has been played or revealed: the 120 by 170 template shows as 90 by
// 127.5.
constexpr float kLandScale = 0.75f;
constexpr float kCloseUpSeconds = 0.25f;

// Place of the card at this index in the row: index 0 at x = 0, index 2 two steps to the right. A
// y of 0 is the lowered height.
engine::Vec2 RestAt(std::size_t index) {
    return {CardHand::kCardStep * static_cast<float>(index), 0};
}

// The deal's start, measured from the lower left corner of the hand's parent, in canvas units.
engine::Vec2 DealStart(const engine::Node& parent) {
    // The corner is taken in the parent's own space and the offset added there, so TransformPoint
    // applies the parent's scale to both.
    const engine::RectTransform& rect = parent.Rect();
    return rect.TransformPoint(rect.LocalRect().Min() + TienLenHand::kDealFrom);
}

} // namespace

void AddTienLenCardViews(engine::Node& root) {
    // Both components must share one node, because Table() looks for the table's cards on the
    // hand's own node.
    engine::Node& views = root.CreateChild("CardViews");
    views.AddComponent<TienLenTableCards>();
    views.AddComponent<TienLenHand>();
}

// The screen component sits on the canvas above this node, hence the search through the parents.
// Callers handle null.
TienLenUIControl* TienLenHand::Ui() const {
    return GetNode().GetComponentInParent<TienLenUIControl>();
}

TienLenTableCards& TienLenHand::Table() {
    return GetNode().GetOrAddComponent<TienLenTableCards>();
}

engine::Node* TienLenHand::Blocker() {
    TienLenUIControl* ui = Ui();
    return ui ? ui->blockObject.Get() : nullptr;
}

// Null without a screen or with an empty array. NewHandCard dereferences the result unchecked, so
// a template must be confirmed before cards are made, as CrDealMe does.
engine::Node* TienLenHand::CardTemplate() const {
    TienLenUIControl* ui = Ui();
    return ui && !ui->playerHandCardArr.empty() ? ui->playerHandCardArr[0].Get() : nullptr;
}

void TienLenHand::ShowDeck(bool shown) {
    if (TienLenUIControl* ui = Ui(); ui && ui->backCardImg) {
        ui->backCardImg->GetNode().SetActive(shown);
    }
}

// A card of the hand as the template shows it (its back), named with its card number, with its highlight as
// first child and its touches.
engine::Node& TienLenHand::NewHandCard(engine::Node& parent, int id) {
    engine::Node& card = AddHandCard(*CardTemplate(), parent, id, handNumbers.size());
    Table().Track(card);
    return card;
}

HandCardCtrl& TienLenHand::MakeCardCtrl(engine::Node& card) {
    return card.AddComponent<TLMNCardCtrl>();
}

void TienLenHand::ClearForNewMatch() {
    // The deal stops first; left running, it would go on adding the old match's cards to the
    // emptied hand.
    if (deal_) {
        StopRoutine(deal_);
        deal_ = {};
    }
    TienLenTableCards& table = Table();
    table.DestroyMatchCards(true);
    DestroyHand();
    table.currentPlayedCards.clear();
    table.olderPlayedCards.clear();
}

void TienLenHand::ClearTable() {
    Table().ClearTable();
}

void TienLenHand::DestroyDealFlights() {
    Table().DestroyDealFlights();
}

void TienLenHand::ClearAfterGameOver() {
    TienLenTableCards& table = Table();
    table.DestroyMatchCards(false);
    // The hand's cards were objects of the match too.
    DestroyHand();
    table.ClearTable();
}

void TienLenHand::CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) {
    if (deal_) {
        StopRoutine(deal_);
    }
    deal_ = StartRoutine(CrDealMe(ids, isReconnect));
}

// Takes the ids by value because the coroutine suspends and outlives the caller's list. A
// reconnect lays all the cards face up at once; a fresh deal starts one every 0.15 s, so 13 cards
// take 1.95 s. One card's flight and two turns also add up to 0.15 s.
engine::Routine TienLenHand::CrDealMe(std::vector<int> ids, bool isReconnect) {
    ShowDeck(true);
    ShowBlocker(true);
    DestroyHand();
    engine::Node* model = CardTemplate();
    engine::Node* hand = model ? model->Parent() : nullptr;
    // The hand's parent is needed too, since a dealt card is first created there. Leaving early
    // has to undo the blocker and the deck.
    if (!hand || !hand->Parent()) {
        ShowBlocker(false);
        ShowDeck(false);
        co_return;
    }
    const engine::Ref<engine::Node> handRef(*hand);
    // Entries that are not card ids are dropped before places are given out, so they leave no gap
    // in the row and the last card is known correctly.
    std::vector<int> cards;
    for (int id : ids) {
        if (IsCardId(id)) {
            cards.push_back(id);
        }
    }
    if (isReconnect) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            engine::Node& card = NewHandCard(*hand, cards[i]);
            SetCardFace(card.Get<ui::Image>(), cards[i]);
            card.Rect().SetAnchoredPosition(RestAt(i));
        }
        co_await engine::RealSeconds{kReconnectShowSeconds};
        ShowBlocker(false);
        ShowDeck(false);
        co_return;
    }
    engine::Ref<TienLenHand> self(*this);
    // The hand may be destroyed during the wait, so its Ref is tested before each card. The loop
    // then ends and the lines after it still run.
    for (std::size_t i = 0; i < cards.size() && handRef; ++i) {
        const int id = cards[i];
        engine::Node& card = NewHandCard(*hand->Parent(), id);
        const engine::Vec2 from = DealStart(*hand->Parent());
        card.Rect().SetWorldPosition({from.x, from.y, 0});
        // Reparenting makes RestAt count from the hand, while the card stays visually at its
        // starting point.
        MoveKeepingPlace(card, *hand);
        const bool last = i + 1 == cards.size();
        // It flies to its place, turns edge-on, shows its face and turns back.
        tween::DOAnchorPos(card, RestAt(i), kDealFlySeconds)
            .OnComplete([self, card = engine::Ref<engine::Node>(card), id, last] {
                if (!card) {
                    return;
                }
                tween::DORotateY(*card, 90, kDealTurnSeconds).OnComplete([self, card, id, last] {
                    if (!card) {
                        return;
                    }
                    SetCardFace(card->Get<ui::Image>(), id);
                    tween::DORotateY(*card, 0, kDealTurnSeconds).OnComplete([self, last] {
                        if (TienLenHand* owner = self.Get(); owner && last) {
                            owner->ShowBlocker(false);
                        }
                    });
                });
            });
        co_await engine::RealSeconds{kDealGapSeconds};
    }
    // Also covers a deal with no valid card, where no tween exists to lift the blocker.
    ShowBlocker(false);
    ShowDeck(false);
}

void TienLenHand::CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) {
    Table().CrDevideCardForOtherPlayer(slotId, cardCount, isReconnect);
}

void TienLenHand::LayTableSet(const std::vector<int>& ids) {
    Table().LayTableSet(ids);
}

void TienLenHand::moveCard(const std::vector<int>& ids, int slotId, std::string_view action) {
    Table().moveCard(ids, slotId, action);
}

// "remove" plays the cards to the table and "show" reveals them; another action moves no card.
void TienLenHand::myCard(const std::vector<int>& ids, std::string_view action) {
    autoDiscard_ = true;
    if (action == "remove") {
        FlyPlayedToTable(ids);
    } else if (action == "show") {
        RevealRemaining(ids);
    }
}

engine::Node* TienLenHand::TakeOutCard(int id) {
    // Hand numbers are card ids plus one: id 0 is looked up as number 1. An invalid id or a card
    // not held gives null, which callers skip.
    const std::optional<std::size_t> index = IsCardId(id) ? IndexOfNumber(id + 1) : std::nullopt;
    return index ? TakeOut(*index).Rtf() : nullptr;
}

// Removes only the touch control; the card's node lives on.
void TienLenHand::LeaveHand(engine::Node& card) {
    if (HandCardCtrl* ctrl = card.GetComponent<HandCardCtrl>()) {
        engine::Destroy(*ctrl);
    }
}

void TienLenHand::FlyPlayedToTable(const std::vector<int>& ids) {
    ShowBlocker(true);
    TienLenTableCards& table = Table();
    table.PushUpCurrentSet();
    engine::Node* landing = table.LandingPoint();
    if (!landing || !landing->Parent()) {
        ShowBlocker(false);
        return;
    }
    const engine::Vec2 origin = landing->Rect().AnchoredPosition();
    const int n = static_cast<int>(ids.size());
    bool anyLeft = false;
    engine::Ref<TienLenHand> self(*this);
    for (int k = 0; k < n; ++k) {
        engine::Node* card = TakeOutCard(ids[k]);
        // A skipped id still uses up its k: if the second of three is not held, the others land in
        // spread places 0 and 2.
        if (!card) {
            continue;
        }
        anyLeft = true;
        MoveKeepingPlace(*card, *landing->Parent());
        tween::DORotateZ(*card, static_cast<float>(engine::Random::Range(-10, 10)), kPlayFlightSeconds);
        const engine::Vec2 to = TienLenTableCards::SpreadAt(origin, {TienLenTableCards::kSetStep, 0}, k, n);
        tween::DOAnchorPos(*card, to, kPlayFlightSeconds)
            .OnComplete([self, card = engine::Ref<engine::Node>(*card), k, to] {
                if (TienLenHand* owner = self.Get(); owner && card) {
                    owner->LandPlayed(*card, k, to.x);
                }
            });
    }
    // Nothing of the hand was played: nothing will land to free the table.
    if (!anyLeft) {
        ShowBlocker(false);
    }
}

// Runs once for each card that lands. The flash is tied to k = 0 so that a set flashes no more
// than once, and the card joins the current set only after it has shrunk. All the played cards
// left the lists before the first landing, so repeated closing up aims at the same places.
void TienLenHand::LandPlayed(engine::Node& card, int k, float x) {
    TienLenTableCards& table = Table();
    if (k == 0) {
        table.LandingFlash(x);
    }
    engine::Ref<TienLenTableCards> tableRef(table);
    tween::DOScale(card, kLandScale, kLandScaleSeconds).OnComplete([tableRef, card = engine::Ref<engine::Node>(card)] {
        if (TienLenTableCards* live = tableRef.Get(); live && card) {
            live->JoinCurrentSet(*card);
        }
    });
    LeaveHand(card);
    CloseUpHand();
    ClearPendingHandAction();
}

// Slides the remaining cards to the places of their new indexes: with index 1 of four gone, the
// old 2 and 3 move to 1 and 2. An empty hand starts no tween, so the blocker is lifted directly.
void TienLenHand::CloseUpHand() {
    if (handViews.empty()) {
        ShowBlocker(false);
        return;
    }
    engine::Ref<TienLenHand> self(*this);
    for (std::size_t i = 0; i < handViews.size(); ++i) {
        engine::Node* card = handViews[i].Rtf();
        if (!card) {
            continue;
        }
        // Closing up lowers every raised card.
        if (auto* ctrl = card->GetComponent<HandCardCtrl>()) {
            ctrl->isRaised = false;
        }
        tween::DOAnchorPos(*card, RestAt(i), kCloseUpSeconds).OnComplete([self] {
            if (TienLenHand* owner = self.Get()) {
                owner->ShowBlocker(false);
            }
        });
    }
}

void TienLenHand::RevealRemaining(const std::vector<int>& ids) {
    TienLenUIControl* ui = Ui();
    engine::Node* anchor = ui && !ui->showCardPosArr.empty() ? ui->showCardPosArr[0].Get() : nullptr;
    if (!anchor) {
        return;
    }
    const int n = static_cast<int>(ids.size());
    engine::Ref<TienLenHand> self(*this);
    for (int k = 0; k < n; ++k) {
        engine::Node* card = TakeOutCard(ids[k]);
        if (!card) {
            continue;
        }
        // Under the anchor, the spread can be measured from {0, 0}.
        MoveKeepingPlace(*card, *anchor);
        const engine::Vec2 to = TienLenTableCards::SpreadAt({0, 0}, {TienLenTableCards::kSetStep, 0}, k + 1, n);
        tween::DOAnchorPos(*card, to, kRevealSeconds).OnComplete([self, card = engine::Ref<engine::Node>(*card)] {
            TienLenHand* owner = self.Get();
            if (!owner || !card) {
                return;
            }
            tween::DOScale(*card, kLandScale, kLandScaleSeconds);
            owner->LeaveHand(*card);
        });
    }
}

void TienLenHand::LowerChosenCards() {
    for (const HandCardView& view : handViews) {
        engine::Node* card = view.Rtf();
        if (!card || !IsSelected(*card)) {
            continue;
        }
        // Only y changes, so the card keeps its place in the row.
        card->Rect().SetAnchoredPosition({card->Rect().AnchoredPosition().x, 0});
        // A swap puts a card back at the height its last click left; a lowered card stays down.
        if (auto* ctrl = card->GetComponent<HandCardCtrl>()) {
            ctrl->isRaised = false;
        }
    }
}

} // namespace cards::tienlen
