/*
 * Makes card objects by copying a template, moves them with tweens and remembers them in lists
 * until they are destroyed. Played cards fly from a seat's hand, enter `currentPlayedCards` on
 * landing, and pass to `olderPlayedCards` when the next set pushes them up. Played and revealed
 * cards are also held in `matchCardObjects`, while face-down deal cards have a list of their own.
 * Tween callbacks run long after the call that started them, so they hold Refs and look up the
 * component, the card and the layers again before using them.
 */
#include "games/cards/tienlen/TienLenTableCards.h"

#include "games/cards/CardNodes.h"
#include "games/cards/CardSprites.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/sound/SoundType.h"
#include "shell/ui/UiSound.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace cards::tienlen {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kLandScaleSeconds = 0.05f;
constexpr float kDealFlightSeconds = 0.25f;
// Half of `kDealFlightSeconds`, so the next card leaves when the one before has used half its
// flight time.
constexpr float kDealGapSeconds = 0.125f;
constexpr float kFlashFadeSeconds = 0.5f;
constexpr float kFlashLeft = 150;
constexpr float kPlayedScale = 1.3333f;
constexpr float kRevealScale = 0.75f;

// A random whole tilt of −10 to 9 degrees.
float RandomTilt() {
    return static_cast<float>(engine::Random::Range(-10, 10));
}

// Takes an index of either sign: one outside the array gives null just like an empty entry, so
// callers need a single check.
engine::Node* At(const std::vector<engine::Ref<engine::Node>>& nodes, int index) {
    return index >= 0 && index < static_cast<int>(nodes.size()) ? nodes[index].Get() : nullptr;
}

// A card can stand in a set list and in `matchCardObjects` at once, so an entry may already be
// dead here; it is skipped, and the list ends empty either way.
void DestroyAll(std::vector<engine::Ref<engine::Node>>& nodes) {
    for (const engine::Ref<engine::Node>& node : nodes) {
        if (engine::Node* live = node.Get()) {
            engine::DestroyImmediate(*live);
        }
    }
    nodes.clear();
}

} // namespace

// With origin x 0, step 65 and n = 3 the cards stand at −97.5, −32.5 and 32.5. The half is taken
// in float, so odd counts keep their half step.
engine::Vec2 TienLenTableCards::SpreadAt(engine::Vec2 origin, engine::Vec2 step, int k, int n) {
    return origin + step * static_cast<float>(k) - step * (static_cast<float>(n) / 2);
}

// Searched for on each call instead of being cached; the result can be null, and callers check it.
TienLenUIControl* TienLenTableCards::Ui() const {
    return GetNode().GetComponentInParent<TienLenUIControl>();
}

engine::Node* TienLenTableCards::LandingPoint() const {
    const TienLenUIControl* ui = Ui();
    return ui ? At(ui->fireCardArr, 0) : nullptr;
}

// The layer is the anchor's parent, not the anchor. When it is null, JoinCurrentSet leaves the
// card under its present parent, while LayTableSet lays nothing.
engine::Node* TienLenTableCards::CurrentLayer() const {
    const TienLenUIControl* ui = Ui();
    engine::Node* anchor = ui ? At(ui->fireCardArr, 1) : nullptr;
    return anchor ? anchor->Parent() : nullptr;
}

engine::Node* TienLenTableCards::OlderLayer() const {
    const TienLenUIControl* ui = Ui();
    engine::Node* anchor = ui ? At(ui->fireCardArr, 2) : nullptr;
    return anchor ? anchor->Parent() : nullptr;
}

engine::Node* TienLenTableCards::HandObject(int slotId) const {
    const TienLenUIControl* ui = Ui();
    return ui ? At(ui->playerHandCardArr, slotId) : nullptr;
}

void TienLenTableCards::moveCard(const std::vector<int>& ids, int slotId, std::string_view action) {
    if (action == "show") {
        RevealBesideSeat(ids, slotId);
    } else {
        FlyToTable(ids, slotId);
    }
}

void TienLenTableCards::PushUpCurrentSet() {
    engine::Node* older = OlderLayer();
    if (!older) {
        return;
    }
    // The risen cards leave the current set when the last of them arrives; a set landing in between stays.
    auto rising = std::make_shared<std::vector<engine::Ref<engine::Node>>>(currentPlayedCards);
    // The callbacks share one snapshot through `rising` and reach the component through this Ref,
    // since both are needed after this function has returned.
    engine::Ref<TienLenTableCards> self(*this);
    for (std::size_t i = 0; i < rising->size(); ++i) {
        engine::Node* card = (*rising)[i].Get();
        if (!card) {
            continue;
        }
        // The change of parent comes before the anchored position is read below, because that
        // position is relative to the parent. A card at y 20 in the older layer then rises to 110.
        MoveKeepingPlace(*card, *older);
        const bool last = i + 1 == rising->size();
        tween::DOAnchorPosY(*card, card->Rect().AnchoredPosition().y + kPushUp, 0.25f)
            .OnComplete([self, card = engine::Ref<engine::Node>(*card), rising, last] {
                TienLenTableCards* table = self.Get();
                engine::Node* layer = table ? table->OlderLayer() : nullptr;
                if (!table || !layer) {
                    return;
                }
                if (engine::Node* live = card.Get()) {
                    MoveKeepingPlace(*live, *layer);
                    table->olderPlayedCards.push_back(card);
                }
                if (last) {
                    // Only cards of the snapshot are removed. If two cards are rising and a third
                    // joins meanwhile, the two go and the third stays, which clearing the whole
                    // list would not allow. Until this runs, a risen card stands in both lists.
                    std::erase_if(table->currentPlayedCards, [&](const engine::Ref<engine::Node>& played) {
                        return std::find(rising->begin(), rising->end(), played) != rising->end();
                    });
                }
            });
    }
}

void TienLenTableCards::LandingFlash(float x) {
    // The sound comes before the lookup, so it plays even when the table has no flash image.
    shell::PlayUiSound(shell::SoundType::Card_Drop);
    const TienLenUIControl* ui = Ui();
    ui::Image* flash = ui ? ui->fxImg.Get() : nullptr;
    if (!flash) {
        return;
    }
    // The flash fades out of its own look and gets it back once hidden.
    if (!flashLook_) {
        // Stored on the first flash only. A later flash can start in the middle of a fade, and
        // reading the colour then would take the half-faded one as the normal look.
        flashLook_ = flash->Color();
    }
    const engine::Color look = *flashLook_;
    engine::Node& node = flash->GetNode();
    // The earlier fade has to stop before the colour is restored; left running, it would keep
    // lowering the alpha and its end would hide the new flash.
    tween::Tweens::Kill(*flash);
    flash->SetColor(look);
    // Only x follows the card: a landing at x 200 puts the flash at 50, and y stays as it was.
    node.Rect().SetAnchoredPosition({x - kFlashLeft, node.Rect().AnchoredPosition().y});
    node.SetActive(true);
    tween::DOFade(*flash, 0, kFlashFadeSeconds)
        .SetEase(tween::Ease::InQuint)
        .OnComplete([flash = engine::Ref<ui::Image>(*flash), look] {
            if (ui::Image* live = flash.Get()) {
                live->GetNode().SetActive(false);
                live->SetColor(look);
            }
        });
}

// The card enters the list even when no layer is found, so ClearTable can still destroy it.
void TienLenTableCards::JoinCurrentSet(engine::Node& card) {
    if (engine::Node* layer = CurrentLayer()) {
        MoveKeepingPlace(card, *layer);
    }
    currentPlayedCards.emplace_back(card);
}

void TienLenTableCards::FlyToTable(const std::vector<int>& ids, int slotId) {
    // The old set starts its 0.25 s rise before the new cards exist. Those join the current set
    // only after a 0.5 s flight and a 0.05 s shrink.
    PushUpCurrentSet();
    engine::Node* landing = LandingPoint();
    engine::Node* hand = HandObject(slotId);
    engine::Node* from = hand && hand->Parent() ? hand->Parent()->Parent() : nullptr;
    if (!landing || !landing->Parent() || !from) {
        return;
    }
    const engine::Vec2 origin = landing->Rect().AnchoredPosition();
    // `n` counts the whole list, skipped ids included, so a skipped id leaves a gap in the row and
    // the other cards keep their places.
    const int n = static_cast<int>(ids.size());
    engine::Ref<TienLenTableCards> self(*this);
    for (int k = 0; k < n; ++k) {
        if (!IsCardId(ids[k])) {
            continue;
        }
        // The object's name is the id plus one: id 0 becomes "1".
        engine::Node& card = MakeCardLike(*landing, *from, std::to_string(ids[k] + 1));
        SetCardFace(card.Get<ui::Image>(), ids[k]);
        card.Rect().SetLocalScale({kPlayedScale, kPlayedScale, 1});
        card.Rect().SetRotationZ(RandomTilt());
        // The card takes the hand's pivot before the hand's position, so that both positions refer
        // to the same point of the rectangle. The tween below then brings the pivot to the corner
        // {0, 0} during the flight.
        card.Rect().SetPivot(hand->Rect().Pivot());
        card.Rect().SetWorldPosition(hand->Rect().WorldPosition());
        // The target is in the space of the landing point's parent, so the card must be moved
        // there, keeping its place on screen, before the anchored tween starts.
        MoveKeepingPlace(card, *landing->Parent());
        // Tracked from the start, so DestroyMatchCards reaches a card that is still in the air.
        Track(card);
        const engine::Vec2 to = SpreadAt(origin, {kSetStep, 0}, k, n);
        tween::DOPivot(card, {0, 0}, kFlightSeconds);
        tween::DOAnchorPos(card, to, kFlightSeconds).OnComplete([self, card = engine::Ref<engine::Node>(card), k, to] {
            TienLenTableCards* table = self.Get();
            engine::Node* live = card.Get();
            if (!table || !live) {
                return;
            }
            // One flash and one sound for a set, given by its first card.
            if (k == 0) {
                table->LandingFlash(to.x);
            }
            // The card shrinks from 1.3333 to its table size and joins the current set only after
            // that.
            tween::DOScale(*live, 1, kLandScaleSeconds).OnComplete([self, card] {
                if (TienLenTableCards* table = self.Get(); table && card) {
                    table->JoinCurrentSet(*card);
                }
            });
        });
    }
}

// Revealed cards start at the hand and fan out around the seat's anchor. They are tracked but
// never enter the current set, so ClearTable leaves them lying and DestroyMatchCards removes them.
void TienLenTableCards::RevealBesideSeat(const std::vector<int>& ids, int slotId) {
    engine::Node* hand = HandObject(slotId);
    const TienLenUIControl* ui = Ui();
    engine::Node* anchor = ui ? At(ui->showCardPosArr, slotId) : nullptr;
    if (!hand || !anchor) {
        return;
    }
    // The side seats lay their cards out downwards, each new one beneath the ones before.
    const bool side = slotId == 1 || slotId == 3;
    // Three cards of a side seat come to rest at y −82.5, −27.5 and 27.5 from the anchor; for the
    // other seats the same numbers apply to x.
    const engine::Vec2 step = side ? engine::Vec2{0, kRevealStep} : engine::Vec2{kRevealStep, 0};
    const int n = static_cast<int>(ids.size());
    for (int k = 0; k < n; ++k) {
        if (!IsCardId(ids[k])) {
            continue;
        }
        engine::Node& card = MakeCardLike(*hand, *anchor, std::to_string(ids[k] + 1));
        if (side) {
            card.SetAsFirstSibling();
        }
        card.Rect().SetWorldPosition(hand->Rect().WorldPosition());
        SetCardFace(card.Get<ui::Image>(), ids[k]);
        Track(card);
        card.Rect().SetLocalScale({kRevealScale, kRevealScale, 1});
        tween::DOAnchorPos(card, SpreadAt({0, 0}, step, k, n), kFlightSeconds);
    }
}

// Puts the cards straight at their final places, with no flight, flash or sound, and does not push
// up a set that is already there.
void TienLenTableCards::LayTableSet(const std::vector<int>& ids) {
    engine::Node* landing = LandingPoint();
    engine::Node* layer = CurrentLayer();
    if (!landing || !layer || !landing->Parent()) {
        return;
    }
    const engine::Vec2 origin = landing->Rect().AnchoredPosition();
    const int n = static_cast<int>(ids.size());
    for (int k = 0; k < n; ++k) {
        if (!IsCardId(ids[k])) {
            continue;
        }
        engine::Node& card = MakeCardLike(*landing, *landing->Parent(), std::to_string(ids[k] + 1));
        SetCardFace(card.Get<ui::Image>(), ids[k]);
        card.Rect().SetRotationZ(RandomTilt());
        // Set while the card is still under the landing point's parent, whose space `origin`
        // belongs to; JoinCurrentSet then changes the parent without moving the card.
        card.Rect().SetAnchoredPosition(SpreadAt(origin, {kSetStep, 0}, k, n));
        Track(card);
        JoinCurrentSet(card);
    }
}

void TienLenTableCards::CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) {
    // A count of 0 is accepted: no card flies and the hand is still shown with "0".
    if (!HandObject(slotId) || cardCount < 0) {
        return;
    }
    if (isReconnect) {
        ShowSeatHand(slotId, cardCount);
        return;
    }
    StartRoutine(CrDealFaceDown(slotId, cardCount));
}

void TienLenTableCards::ShowSeatHand(int slotId, int cardCount) {
    if (engine::Node* hand = HandObject(slotId)) {
        hand->SetActive(true);
    }
    SetCardCount(slotId, cardCount, true);
}

// With `showBadge` false the number is written but the badge keeps its present state; it is not
// hidden.
void TienLenTableCards::SetCardCount(int slotId, int cardCount, bool showBadge) {
    TienLenUIControl* ui = Ui();
    if (!ui || slotId < 0 || slotId >= static_cast<int>(ui->countDownTextArr.size())) {
        return;
    }
    if (ui::Text* count = ui->countDownTextArr[slotId].Get()) {
        count->SetText(std::to_string(cardCount));
        if (engine::Node* badge = count->GetNode().Parent(); badge && showBadge) {
            badge->SetActive(true);
        }
    }
}

engine::Routine TienLenTableCards::CrDealFaceDown(int slotId, int cardCount) {
    TienLenUIControl* ui = Ui();
    engine::Node* hand = HandObject(slotId);
    ui::Image* deck = ui ? ui->backCardImg.Get() : nullptr;
    if (!ui || !hand) {
        co_return;
    }
    // The routine sleeps between cards and the hand may be gone when it wakes, so it keeps a Ref
    // for the final check and copies of the pivot and position for the flights.
    const engine::Ref<engine::Node> seatHand(*hand);
    const engine::Vec2 pivot = hand->Rect().Pivot();
    const engine::Vec3 at = hand->Rect().WorldPosition();
    SetCardCount(slotId, cardCount, false);
    // If the deck disappears during a wait, the loop ends early and the seat's hand is still
    // shown. With 13 cards the waits add up to 1.625 s, and the hand appears while the last card
    // has 0.125 s left to fly.
    for (int i = 0; i < cardCount && deck && deck->GetNode().Parent(); ++i) {
        engine::Node& flight = MakeCardLike(deck->GetNode(), *deck->GetNode().Parent(), "DealCard");
        flight.SetActive(true);
        dealFlightObjects.emplace_back(flight);
        tween::DOPivot(flight, pivot, kDealFlightSeconds);
        tween::DOMove(flight, at, kDealFlightSeconds).OnComplete([flight = engine::Ref<engine::Node>(flight)] {
            if (engine::Node* live = flight.Get()) {
                engine::Destroy(*live);
            }
        });
        co_await engine::Seconds{kDealGapSeconds};
        // Pointers taken before the wait may no longer be valid, so both are fetched again.
        ui = Ui();
        deck = ui ? ui->backCardImg.Get() : nullptr;
    }
    if (seatHand) {
        ShowSeatHand(slotId, cardCount);
    }
}

// Cards still flying to the table are in neither list, so they stay; DestroyMatchCards covers
// them.
void TienLenTableCards::ClearTable() {
    DestroyAll(olderPlayedCards);
    DestroyAll(currentPlayedCards);
}

void TienLenTableCards::DestroyDealFlights() {
    DestroyAll(dealFlightObjects);
}

void TienLenTableCards::DestroyMatchCards(bool logFailures) {
    for (const engine::Ref<engine::Node>& card : matchCardObjects) {
        // The try stands inside the loop, so one failing card does not keep the rest from being
        // destroyed. Without `logFailures` the failure is passed over silently.
        try {
            if (engine::Node* live = card.Get()) {
                engine::DestroyImmediate(*live);
            }
        } catch (const std::exception&) {
            if (logFailures) {
                engine::Log::Warning("can not destroy at here");
            }
        }
    }
    matchCardObjects.clear();
}

} // namespace cards::tienlen
