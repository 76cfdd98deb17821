/*
 * Moves a hand card between two heights on a tap and carries it along the hand on a drag. A drag
 * starts by lifting the card out to its grandparent and leaving a placeholder in the hand; while
 * the drag goes on, the placeholder's sibling index follows the card, and the drop puts the card
 * back at that index. A routine then settles the card's height and reports the move to
 * BoardManager. homeParent marks the whole span from lift to settlement, and clicks and new drags
 * are refused while it is set.
 */
#include "games/cards/tienlenboard/CardControl.h"

#include "games/cards/tienlenboard/BoardManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScreenSpace.h"

namespace cards::tienlenboard {

void CardControl::onClickMe() {
    engine::Node& card = GetNode();
    const float y = card.Rect().AnchoredPosition().y;
    // The bands are open intervals, -90 to -85 at rest and -40 to -35 when raised. realSelected
    // flips at once while the height needs 0.05 seconds to follow, so a second tap at y -60 fits
    // neither band and does nothing.
    if (!realSelected && y > kRestY - 2 && y < kRestY + 3) {
        tween::DOAnchorPosY(card, kRaisedY, kMoveSeconds);
        realSelected = true;
    } else if (realSelected && y > kRaisedY - 2 && y < kRaisedY + 3) {
        tween::DOAnchorPosY(card, kRestY, kMoveSeconds);
        realSelected = false;
    }
}

void CardControl::pushCardUp() {
    // Unlike a tap, this sets the flag only on arrival. The callback holds a Ref and tests it, as
    // the card may be gone by then.
    tween::DOAnchorPosY(GetNode(), kRaisedY, kMoveSeconds).OnComplete([self = engine::Ref<CardControl>(this)] {
        if (self) {
            self->realSelected = true;
        }
    });
}

void CardControl::Deselect() {
    // Running tweens go first, or a move still under way would pull the card off the rest height
    // set below.
    tween::Tweens::Kill(GetNode());
    engine::RectTransform& rect = GetNode().Rect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, kRestY});
    realSelected = false;
}

void CardControl::DoFade() {
    engine::Node& card = GetNode();
    // With the default fadeShift a card at (100, -88) drifts to (100, -18) while it shrinks to
    // three quarters, both within half a second.
    tween::DOAnchorPos(card, card.Rect().AnchoredPosition() + fadeShift, 0.5f).SetEase(tween::Ease::OutCirc);
    tween::DOScale(card, 0.75f, 0.5f).SetEase(tween::Ease::OutCirc);
}

// Readies a card for use under another parent. Position and realSelected are left alone; Deselect
// is what resets the height and the choice.
void CardControl::backToDefault(engine::Node& parent) {
    engine::Node& card = GetNode();
    card.SetParent(&parent, false);
    card.Rect().SetLocalScale({1, 1, 1});
    card.Rect().SetRotationZ(0);
    card.Rect().SetRotationY(0);
    card.SetActive(true);
    CatchRays(true);
    isFaded = false;
    isClick = false;
    isSelected = false;
}

void CardControl::CatchRays(bool on) {
    GetNode().GetOrAddComponent<ui::CanvasGroup>().SetBlocksRaycasts(on);
}

void CardControl::ShowBorder(bool shown) {
    if (engine::Node* node = border.Get()) {
        node->SetActive(shown);
    }
}

void CardControl::Update(float deltaTime) {
    if (!pointerDown) {
        return;
    }
    holdTime += deltaTime;
    // Strictly more than the threshold: with frames of 0.1 seconds the third one, at 0.3, arms the
    // drag.
    if (holdTime > holdThreshold) {
        holdReached = true;
    }
}

void CardControl::OnPointerDown(ui::PointerEventData&) {
    pointerDown = true;
    isClick = true;
    ShowBorder(true);
}

void CardControl::OnPointerUp(ui::PointerEventData&) {
    ShowBorder(false);
    holdReached = false;
    holdTime = 0;
    pointerDown = false;
}

// A drag that ends on the card also ends in a click, which the drop's own rule already answers.
void CardControl::OnPointerClick(ui::PointerEventData& data) {
    if (data.dragging || homeParent) {
        return;
    }
    onClickMe();
}

void CardControl::OnBeginDrag(ui::PointerEventData& data) {
    engine::Node& card = GetNode();
    engine::Node* parent = card.Parent();
    // The grandparent is needed because the card rides there during the drag. A homeParent still
    // set means the last drop has not settled yet.
    if (!parent || !parent->Parent() || homeParent) {
        return;
    }
    ShowBorder(true);
    // The card rides 140 pixels above the screen's bottom, as far from the pointer sideways as it was.
    const engine::Vec3 at = card.Rect().WorldPosition();
    const engine::Vec2 pointer = ui::ScreenSpace::ScreenToWorldPoint(data.position);
    const engine::Vec2 ride = ui::ScreenSpace::ScreenToWorldPoint({data.position.x, 140});
    // OnDrag subtracts this offset from the pointer. Sideways, a pointer at 130 over a card at 100
    // gives 30, so a pointer at 200 puts the card at 170. The vertical part is measured from the
    // ride height instead of the card, so the card meets that height when the pointer is level
    // with where the drag began.
    dragOffset = {pointer.x - at.x, pointer.y - ride.y};
    homeParent = parent;
    homeIndex = card.SiblingIndex();
    engine::Node& gap = parent->CreateChild("Placeholder");
    auto& layout = gap.AddComponent<ui::LayoutElement>();
    // The gap copies the card's size, so the hand keeps its spacing while the card is away.
    layout.SetMinWidth(card.Rect().SizeDelta().x);
    layout.SetMinHeight(card.Rect().SizeDelta().y);
    const engine::RectTransform& from = card.Rect();
    gap.Rect().SetAnchors(from.AnchorMin(), from.AnchorMax()).SetPivot(from.Pivot()).SetSizeDelta(from.SizeDelta());
    gap.Rect().SetAnchoredPosition(from.AnchoredPosition());
    // The card is still in the hand here and gets pushed one place on; once it leaves below, the
    // gap holds exactly its old index.
    gap.SetSiblingIndex(homeIndex);
    placeholder = gap;
    card.SetParent(parent->Parent(), true);
    CatchRays(false);
}

void CardControl::OnDrag(ui::PointerEventData& data) {
    // Until the hold is reached the card stays put and dragging stays false, which lets
    // CrAfterDrop treat the release as a tap.
    if (!holdReached || !homeParent || !placeholder) {
        return;
    }
    dragging = true;
    isClick = false;
    isSelected = true;
    engine::RectTransform& rect = GetNode().Rect();
    const engine::Vec2 pointer = ui::ScreenSpace::ScreenToWorldPoint(data.position);
    rect.SetWorldPosition({pointer.x - dragOffset.x, pointer.y - dragOffset.y, rect.WorldPosition().z});
    placeholder->SetSiblingIndex(DropIndex());
    if (BoardManager* board = BoardManager::instance.Get()) {
        board->LayOutHand(*homeParent);
    }
}

// Needs homeParent and placeholder set, which OnDrag checks first.
int CardControl::DropIndex() const {
    const float x = GetNode().Rect().WorldPosition().x;
    const int children = static_cast<int>(homeParent->ChildCount());
    for (int i = 0; i < children; ++i) {
        const engine::Node* child = homeParent->Child(static_cast<std::size_t>(i));
        if (child != placeholder.Get() && child->Rect().WorldPosition().x > x) {
            // Taking the gap out shifts later children down by one. In A, gap, B, C with the card
            // between B and C, C is found at 3 and the gap moves to 2, giving A, B, gap, C. A gap
            // already right of the found child needs no correction.
            return placeholder->SiblingIndex() < i ? i - 1 : i;
        }
    }
    return children - 1;
}

void CardControl::OnEndDrag(ui::PointerEventData&) {
    engine::Node* parent = homeParent.Get();
    if (!parent) {
        return;
    }
    engine::Node& card = GetNode();
    // The index must be read before the gap is removed; homeIndex stands in if the gap no longer
    // exists.
    const int to = placeholder ? placeholder->SiblingIndex() : homeIndex;
    if (engine::Node* gap = placeholder.Get()) {
        // Detached before it is destroyed, so it no longer counts among the hand's children when
        // the card takes its index.
        gap->SetParent(nullptr, false);
        engine::Destroy(*gap);
        placeholder = nullptr;
    }
    card.SetParent(parent, true);
    card.SetSiblingIndex(to);
    CatchRays(true);
    ShowBorder(false);
    if (BoardManager* board = BoardManager::instance.Get()) {
        board->LayOutHand(*parent);
    }
    StartRoutine(CrAfterDrop(homeIndex, to));
}

engine::Routine CardControl::CrAfterDrop(int from, int to) {
    co_await engine::Seconds{0.2f};
    // dragging decides, since OnPointerUp clears holdReached. A carried card comes down unchosen;
    // one released before the hold counts as a tap, because OnPointerClick ignored it while
    // homeParent was set.
    if (dragging) {
        isSelected = !isSelected;
        realSelected = false;
        tween::DOAnchorPosY(GetNode(), kRestY, kMoveSeconds);
    } else {
        onClickMe();
    }
    // From here on the card accepts clicks and drags again.
    homeParent = nullptr;
    if (BoardManager* board = BoardManager::instance.Get()) {
        board->changeCardInMyCardList(from, to);
    }
    dragging = false;
}

} // namespace cards::tienlenboard
