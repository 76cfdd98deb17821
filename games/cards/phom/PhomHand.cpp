/*
 * Keeps the player's own hand and animates what happens to it: the deal, and the draw, eat,
 * discard, lay-down and send that arrive through myCard. What concerns the other seats is passed
 * on to PhomTableCards on the same node. `handNumbers` and `handViews` run in parallel, so an
 * index found in one is used in the other. Motions run on after the method returns; their
 * callbacks hold Refs and test them, because a card or the hand may be destroyed in flight. A
 * blocker is shown during most motions of hand cards and hidden when they land.
 */
#include "games/cards/phom/PhomHand.h"

#include "games/cards/CardNodes.h"
#include "games/cards/CardSprites.h"
#include "games/cards/phom/PhomCardCtrl.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomTableCards.h"
#include "games/cards/phom/PhomUIControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "shell/ui/UiSound.h"

#include <string>
#include <utility>

namespace cards::phom {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;

// A point of the table (canvas units from its lower left corner) on screen, through the node whose lower left
// corner stands at the table's.
engine::Vec3 TablePoint(const Node& stretched, Vec2 point) {
    const engine::RectTransform& rect = stretched.Rect();
    const Vec2 at = rect.TransformPoint(rect.LocalRect().Min() + point);
    return {at.x, at.y, 0};
}

void RemoveCtrl(Node& card) {
    if (HandCardCtrl* ctrl = card.GetComponent<HandCardCtrl>()) {
        engine::Destroy(*ctrl);
    }
}

void HideBorder(Node& card) {
    if (Node* border = card.Find("Border")) {
        border->SetActive(false);
    }
}

tween::Tween Slide(Node& card, Vec2 to, float seconds = PhomHand::kFlightSeconds) {
    return tween::DOAnchorPos(card, to, seconds).SetEase(tween::Ease::Linear);
}

} // namespace

// Both components share one child node: Table() looks on its own node, while the controller finds
// the hand by searching below its object. Ui() searches upwards, so `root` has to belong to the
// PhomUIControl's part of the tree, or there is no card template and no motion.
void AddPhomCardViews(Node& root) {
    Node& views = root.CreateChild("CardViews");
    views.AddComponent<PhomTableCards>();
    views.AddComponent<PhomHand>();
}

Vec2 PhomHand::RestAt(std::size_t index) {
    return {kCardStep * static_cast<float>(index), 0};
}

PhomUIControl* PhomHand::Ui() const {
    return GetNode().GetComponentInParent<PhomUIControl>();
}

PhomTableCards& PhomHand::Table() {
    return GetNode().GetOrAddComponent<PhomTableCards>();
}

Node* PhomHand::Blocker() {
    PhomUIControl* ui = Ui();
    return ui ? ui->blockObject.Get() : nullptr;
}

HandCardCtrl& PhomHand::MakeCardCtrl(Node& card) {
    return card.AddComponent<PhomCardCtrl>();
}

// The first entry of the UI's hand cards is the model for new cards, and its parent is the hand's
// container. Without a UI or with an empty list both are null, and the deal and the draw give up
// early.
Node* PhomHand::CardTemplate() const {
    PhomUIControl* ui = Ui();
    return ui && !ui->playerHandCardArr.empty() ? ui->playerHandCardArr[0].Get() : nullptr;
}

Node* PhomHand::HandContainer() const {
    Node* model = CardTemplate();
    return model ? model->Parent() : nullptr;
}

// The deal is stopped first, or it would go on adding cards to the hand destroyed below. The
// exchange also empties `deal_`, so a later call does not stop the same routine twice.
void PhomHand::ClearForNewMatch() {
    if (deal_) {
        StopRoutine(std::exchange(deal_, {}));
    }
    drawSlide_.Kill();
    Table().DestroyMatchCards();
    DestroyHand();
}

void PhomHand::ClearAfterGameOver() {
    ClearForNewMatch();
}

// A second hand can arrive while the first is still being dealt, from a board or from SET_CARDS.
// The old routine is stopped so that two of them never fill the same hand.
void PhomHand::CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) {
    if (deal_) {
        StopRoutine(deal_);
    }
    deal_ = StartRoutine(CrDealMe(ids, isReconnect));
}

// `ids` is a copy because the routine resumes after the caller's list may be gone. The old hand is
// destroyed first, so a repeated hand replaces the cards and does not double them. On reconnect
// the cards are put straight at their resting places; otherwise they fly from the deck one after
// another.
engine::Routine PhomHand::CrDealMe(std::vector<int> ids, bool isReconnect) {
    ShowBlocker(true);
    DestroyHand();
    Node* model = CardTemplate();
    Node* hand = HandContainer();
    if (!model || !hand || !hand->Parent()) {
        ShowBlocker(false);
        co_return;
    }
    if (isReconnect) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Node& card = AddHandCard(*model, *hand, ids[i], handNumbers.size());
            SetCardFace(*card.GetComponent<ui::Image>(), ids[i]);
            card.Rect().SetAnchoredPosition(RestAt(i));
        }
        co_await engine::Seconds{kReconnectShowSeconds};
        ShowBlocker(false);
        co_return;
    }
    const Ref<Node> handRef(*hand);
    Ref<PhomHand> self(*this);
    // The container is tested again on each pass, since it may be destroyed during the wait that
    // ends the loop body.
    for (std::size_t i = 0; i < ids.size() && handRef; ++i) {
        const int id = ids[i];
        Node& card = AddHandCard(*model, *hand, id, handNumbers.size());
        card.Rect().SetWorldPosition(
            TablePoint(*hand->Parent(), PhomController::kTablePoints[PhomController::kDeckPoint]));
        const float k = static_cast<float>(i);
        const bool last = i + 1 == ids.size();
        Ref<Node> ref(card);
        // Each later card flies longer: card 0 takes 0.5 seconds and card 8 takes 0.5 + 0.05 * 8 =
        // 0.9. Cards also start one gap apart, so the last one lands last, and it alone lifts the
        // blocker after turning.
        Slide(card, RestAt(i), 0.5f + 0.05f * k).OnComplete([self, ref, id, k, last] {
            if (Node* live = ref.Get()) {
                TurnFaceUp(*live, id, 0.125f + 0.01f * k, 0.125f, {}, [self, last] {
                    if (PhomHand* owner = self.Get(); owner && last) {
                        owner->ShowBlocker(false);
                    }
                });
            }
        });
        co_await engine::Seconds{kDealGapSeconds};
    }
}

void PhomHand::CrDevideCardForOtherPlayer(int viewSeat) {
    PhomTableCards& table = Table();
    table.StartRoutine(table.CrDealOther(viewSeat));
}

void PhomHand::ShowFaceDownHand(int viewSeat) {
    if (Node* hand = viewSeat > 0 ? Table().HandObject(viewSeat) : nullptr) {
        hand->SetActive(true);
    }
}

void PhomHand::LayDiscards(int viewSeat, const std::vector<int>& ids) {
    Table().LayDiscards(viewSeat, ids);
}

void PhomHand::LayMelds(int viewSeat, const std::vector<int>& ids) {
    Table().LayMelds(viewSeat, ids);
}

void PhomHand::TransferDiscard(int fromViewSeat, int toViewSeat) {
    Table().TransferDiscard(fromViewSeat, toViewSeat);
}

void PhomHand::moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone) {
    Table().moveCard(ids, fromSeat, toSeat, fromZone, toZone);
}

void PhomHand::myCard(const std::vector<int>& ids, std::string_view action, int viewSeat, int index) {
    autoDiscard_ = true;
    // Handled before the empty test because LayDown walks the whole list, while the other actions
    // read its first id and need at least one.
    if (action == "final") {
        LayDown(ids);
        return;
    }
    if (ids.empty()) {
        return;
    }
    if (action == "take") {
        Draw(ids.front(), index);
    } else if (action == "eat") {
        Eat(ids.front());
    } else if (action == "remove") {
        Discard(ids.front());
    } else if (action == "send") {
        Send(ids.front(), viewSeat);
    }
}

// Slides the cards from `from` onwards to their resting places and leaves earlier ones alone.
// Entries whose node is gone are passed over but still keep their index.
void PhomHand::CloseUp(std::size_t from) {
    for (std::size_t i = from; i < handViews.size(); ++i) {
        if (Node* card = handViews[i].Rtf()) {
            Slide(*card, RestAt(i));
        }
    }
}

// Takes away the hand control and gives the node to the table's tracking. The entry in the hand
// lists is a separate matter: TakeOut removes it, at a moment each move chooses for itself.
void PhomHand::LeaveHand(Node& card) {
    RemoveCtrl(card);
    Table().Track(card);
}

// The drawn card comes face down from the deck, slides to its place and turns: the hand is ready again when
// its face shows.
void PhomHand::Draw(int id, int index) {
    Node* model = CardTemplate();
    Node* hand = HandContainer();
    if (!model || !hand || !hand->Parent()) {
        return;
    }
    ShowBlocker(true);
    // An index inside the hand inserts there; anything else appends. With nine cards, index 3 puts
    // the new card at 3 and CloseUp(4) shifts those behind it, while -1 or 9 puts it at 9.
    const std::size_t at = index >= 0 && static_cast<std::size_t>(index) < handNumbers.size()
                               ? static_cast<std::size_t>(index)
                               : handNumbers.size();
    Node& card = AddHandCard(*model, *hand, id, at);
    card.Rect().SetWorldPosition(TablePoint(*hand->Parent(), PhomController::kTablePoints[PhomController::kDeckPoint]));
    card.Rect().SetLocalScale({kDrawScale, kDrawScale, 1});
    CloseUp(at + 1);
    tween::DOScale(card, 1, kFlightSeconds).SetEase(tween::Ease::Linear);
    shell::PlayUiSound(shell::SoundType::Card_Drop);
    Table().Track(card);
    // Sibling places run one ahead of hand indexes, because the template card is a child of the
    // same container.
    card.SetSiblingIndex(at + 1);
    // Kept so that LayDown and ClearForNewMatch can stop the slide before they move or destroy the
    // card.
    drawSlide_ = Slide(card, RestAt(at), kDrawSlideSeconds).SetId("itake");
    Ref<PhomHand> self(*this);
    TurnFaceUp(card, id, kFlightSeconds, kFlightSeconds, [self] {
        if (PhomHand* owner = self.Get()) {
            owner->ShowBlocker(false);
            owner->isDragging = false;
            owner->drawSettled = true;
        }
    });
}

// The eaten card never enters the hand lists: it is built anew from the meld template and laid in
// the own meld row. LayDown later hides it and builds a card for the same id again.
void PhomHand::Eat(int id) {
    Table().ShowEat(0);
    PhomTableCards& table = Table();
    Node* model = table.MeldTemplate(0);
    Node* row = PhomTableCards::ContainerOf(model);
    if (!row || !row->Parent()) {
        return;
    }
    Node& card = MakeCardLike(*model, *row->Parent(), std::to_string(id + 1));
    SetCardFace(*card.GetComponent<ui::Image>(), id);
    card.SetActive(true);
    // Measured before the new card joins the row. A row holding just the template has one child,
    // which gives x = 0; with one eaten card beside it, the next lands one step to the right.
    const Vec2 to = {kCardStep * static_cast<float>(row->ChildCount() - 1), 0};
    // The new card starts where the discard lay, so the position is copied before that node is
    // destroyed. If no discard is found, the card slides from where it was created.
    if (Node* source = table.FindLastDiscard({3, 2, 1})) {
        card.Rect().SetWorldPosition(source->Rect().WorldPosition());
        engine::DestroyImmediate(*source);
    }
    table.lastDiscard = {};
    MoveKeepingPlace(card, *row);
    AdoptFrame(card, *model);
    Ref<Node> ref(card);
    Ref<PhomTableCards> tableRef(table);
    Slide(card, to).OnComplete([ref, tableRef] {
        Node* live = ref.Get();
        PhomTableCards* owner = tableRef.Get();
        if (live && owner) {
            live->SetAsLastSibling();
            owner->Track(*live);
        }
    });
}

void PhomHand::Discard(int id) {
    // The hand is searched by card number, which is the wire id plus one: id 0 is looked up as 1.
    // A card that is not in the hand ends the discard without a motion.
    const std::optional<std::size_t> index = IsCardId(id) ? IndexOfNumber(id + 1) : std::nullopt;
    Node* model = Table().DiscardTemplate(0);
    Node* row = PhomTableCards::ContainerOf(model);
    Node* card = index ? handViews[*index].Rtf() : nullptr;
    if (!card || !row) {
        return;
    }
    // The row grows leftwards from x = 260. With just the template in it the card lands at 260,
    // and with one earlier discard at 260 minus one step.
    const Vec2 to = {260 - PhomTableCards::kStep * static_cast<float>(row->ChildCount() - 1), 0};
    ShowBlocker(true);
    HideBorder(*card);
    tween::DOSizeDelta(*card, model->Rect().SizeDelta(), kFlightSeconds).SetEase(tween::Ease::InBack);
    LeaveHand(*card);
    MoveKeepingPlace(*card, *row);
    AdoptFrame(*card, *model);
    Ref<PhomHand> self(*this);
    Ref<Node> ref(*card);
    Slide(*card, to).OnComplete([self, ref, id] {
        PhomHand* owner = self.Get();
        Node* live = ref.Get();
        if (!owner || !live) {
            return;
        }
        shell::PlayUiSound(shell::SoundType::Card_Drop);
        live->SetAsFirstSibling();
        owner->ShowBlocker(false);
        owner->Table().lastDiscard = *live;
        // The index is looked up again on landing, because the hand may have changed during the
        // flight and the one found at the start could point to another card. Until then the card
        // keeps its place in the lists, so the gap closes only now.
        if (std::optional<std::size_t> at = owner->IndexOfNumber(id + 1)) {
            owner->TakeOut(*at);
            owner->CloseUp(*at);
        }
    });
}

void PhomHand::LayDown(const std::vector<int>& ids) {
    ClearPendingHandAction();
    // A draw still sliding stops where it stands.
    drawSlide_.Kill();
    PhomTableCards& table = Table();
    Node* model = table.MeldTemplate(0);
    Node* row = PhomTableCards::ContainerOf(model);
    Node* handModel = CardTemplate();
    Node* hand = HandContainer();
    if (!row || !handModel || !hand || !hand->Parent()) {
        return;
    }
    // The eaten cards shown in the meld row are laid down with the rest.
    int eaten = 0;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        if (Node* child = row->Child(i); child && child != model && child->ActiveSelf()) {
            child->SetActive(false);
            ++eaten;
        }
    }
    Ref<PhomHand> self(*this);
    for (std::size_t j = 0; j < ids.size(); ++j) {
        const int id = ids[j];
        const bool endsHand = j + 1 == ids.size() || j + 1 > handNumbers.size();
        // The template and the hidden eaten cards still count as children and are subtracted. With
        // the template and two eaten cards, the first card gets 3 - 2 - 1 = 0 steps; once it has
        // joined the row, the next gets one.
        const Vec2 to = {PhomTableCards::kStep * static_cast<float>(static_cast<int>(row->ChildCount()) - eaten - 1),
                         0};
        // Searched afresh for each id, since TakeOut shifts the indexes of the cards behind the
        // one removed.
        const std::optional<std::size_t> index = IsCardId(id) ? IndexOfNumber(id + 1) : std::nullopt;
        Node* card = index ? handViews[*index].Rtf() : nullptr;
        if (card) {
            MoveKeepingPlace(*card, *row);
            AdoptFrame(*card, *model);
            tween::DOSizeDelta(*card, model->Rect().SizeDelta(), kFlightSeconds).SetEase(tween::Ease::InBack);
            ShowBlocker(true);
            HideBorder(*card);
            // Unlike Discard and Send, this removes the card from the hand lists before its
            // flight, so the next pass of the loop already works on the shorter hand.
            TakeOut(*index);
        } else if (IsCardId(id)) {
            // An eaten card is no longer in the hand: it comes from beside the own seat.
            card = &MakeCardLike(*handModel, *hand->Parent(), std::to_string(id + 1));
            SetCardFace(*card->GetComponent<ui::Image>(), id);
            card->Rect().SetWorldPosition(
                TablePoint(*hand->Parent(), PhomController::kTablePoints[PhomController::kLaidDownPoint]));
            card->SetActive(true);
            MoveKeepingPlace(*card, *row);
            AdoptFrame(*card, *model);
            tween::DOScale(*card, kLaidDownScale, kFlightSeconds).SetEase(tween::Ease::Linear);
        } else {
            continue;
        }
        Ref<Node> ref(*card);
        Slide(*card, to).OnComplete([self, ref, endsHand] {
            PhomHand* owner = self.Get();
            Node* live = ref.Get();
            if (!owner || !live) {
                return;
            }
            live->SetAsLastSibling();
            owner->ShowBlocker(false);
            owner->LeaveHand(*live);
            // The hand closes up once the last card has landed, whether or not that card came from the hand.
            if (endsHand) {
                owner->CloseUp();
                owner->ClearPendingHandAction();
            }
        });
    }
}

// Adds an own card to the meld row of any view seat, the own one included. Nothing moves if the
// seat is negative, the card is not in the hand or the row has no child to measure from.
void PhomHand::Send(int id, int viewSeat) {
    PhomTableCards& table = Table();
    Node* model = viewSeat >= 0 ? table.MeldTemplate(viewSeat) : nullptr;
    Node* row = PhomTableCards::ContainerOf(model);
    const std::optional<std::size_t> index = IsCardId(id) ? IndexOfNumber(id + 1) : std::nullopt;
    Node* card = index ? handViews[*index].Rtf() : nullptr;
    if (!row || !card || row->ChildCount() == 0) {
        return;
    }
    // Seats 1 and 3 have upright rows: the card goes one step above the first child and becomes
    // the first itself. Seats 0 and 2 have level rows, where it goes one step to the right of the
    // last child.
    const bool side = viewSeat == 1 || viewSeat == 3;
    Vec2 to;
    if (side) {
        to = row->Child(0)->Rect().AnchoredPosition() + Vec2{0, PhomTableCards::kStep};
    } else {
        to = row->Child(row->ChildCount() - 1)->Rect().AnchoredPosition() + Vec2{PhomTableCards::kStep, 0};
    }
    // The target is worked out before this line, because once the card belongs to the row it could
    // be taken for the neighbour it is measured from.
    MoveKeepingPlace(*card, *row);
    AdoptFrame(*card, *model);
    side ? card->SetAsFirstSibling() : card->SetAsLastSibling();
    tween::DOSizeDelta(*card, model->Rect().SizeDelta(), kFlightSeconds).SetEase(tween::Ease::InBack);
    ShowBlocker(true);
    HideBorder(*card);
    LeaveHand(*card);
    Ref<PhomHand> self(*this);
    Slide(*card, to).OnComplete([self, id] {
        PhomHand* owner = self.Get();
        if (!owner) {
            return;
        }
        owner->ShowBlocker(false);
        if (std::optional<std::size_t> at = owner->IndexOfNumber(id + 1)) {
            owner->TakeOut(*at);
        }
        // Closes up from the first card, and does so even when the sent card was no longer found
        // in the lists.
        owner->CloseUp();
    });
}

} // namespace cards::phom
