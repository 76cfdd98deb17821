/*
 * Turns pointer events on one hand card into calls on the CardHand it belongs to. A press records
 * the card, a drag sets the hand's isDragging and moves the card with the pointer, and other cards
 * answer enter and exit only while that flag is set. The release runs EndProcess, which asks for
 * the swap and resets the flags. isDragging is shared through the hand, while isPressed tells the
 * held card from the others.
 */
#include "games/cards/HandCardCtrl.h"

#include "games/cards/CardHand.h"
#include "games/cards/PreparedCard.h"
#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace cards {

void HandCardCtrl::Awake() {
    ShowBorder(false);
}

bool HandCardCtrl::HandDragging() const {
    const CardHand* owner = hand.Get();
    return owner && owner->isDragging;
}

void HandCardCtrl::ShowBorder(bool shown) {
    if (engine::Node* node = border.Get()) {
        node->SetActive(shown);
    }
}

void HandCardCtrl::CatchRays(bool on) {
    GetNode().GetOrAddComponent<ui::CanvasGroup>().SetBlocksRaycasts(on);
}

// Takes the parent, sibling index and position as they are at the call; for a press that is before
// OnBeginDrag moves the card to another parent. The name counts from 1: cardId 0 gives "1", cardId
// 51 gives "52".
void HandCardCtrl::Record(int kind) {
    CardHand* owner = hand.Get();
    if (!owner) {
        return;
    }
    engine::Node& card = GetNode();
    PreparedCard prepared;
    prepared.id = kind;
    prepared.rtf = card;
    prepared.parrentRtf = card.Parent();
    prepared.slib = card.SiblingIndex();
    prepared.pos = card.Rect().AnchoredPosition();
    prepared.border = border;
    prepared.name = std::to_string(cardId + 1);
    prepared.isClicked = isRaised;
    owner->addCardPrepare(std::move(prepared));
}

void HandCardCtrl::OnPointerDown(ui::PointerEventData& /*data*/) {
    if (HandDragging()) {
        return;
    }
    isPressed = true;
    Record(0);
}

void HandCardCtrl::OnPointerClick(ui::PointerEventData& /*data*/) {
    if (HandDragging()) {
        return;
    }
    ClickMove();
    ShowBorder(false);
}

void HandCardCtrl::OnBeginDrag(ui::PointerEventData& /*data*/) {
    CardHand* owner = hand.Get();
    if (!owner || owner->isDragging) {
        return;
    }
    isPressed = true;
    owner->isDragging = true;
    dragStarted = true;
    engine::Node& card = GetNode();
    if (engine::Node* parent = card.Parent(); parent && parent->Parent()) {
        card.SetParent(parent->Parent(), true);
    }
    CatchRays(false);
}

void HandCardCtrl::OnDrag(ui::PointerEventData& data) {
    if (!isPressed) {
        return;
    }
    ShowBorder(true);
    // With an offset of {55, 75}, a pointer at (500, 400) puts the card at (445, 325); its z is
    // kept.
    const engine::Vec2 at = data.position - DragOffset();
    engine::RectTransform& rect = GetNode().Rect();
    rect.SetWorldPosition({at.x, at.y, rect.WorldPosition().z});
}

void HandCardCtrl::OnEndDrag(ui::PointerEventData& /*data*/) {
    CatchRays(true);
}

void HandCardCtrl::OnPointerUp(ui::PointerEventData& /*data*/) {
    EndProcess();
}

void HandCardCtrl::OnPointerEnter(ui::PointerEventData& /*data*/) {
    // The held card must not record itself as the card under the pointer.
    if (!HandDragging() || isPressed) {
        return;
    }
    ShowBorder(true);
    Record(1);
}

void HandCardCtrl::OnPointerExit(ui::PointerEventData& /*data*/) {
    if (!HandDragging() || isPressed) {
        return;
    }
    ShowBorder(false);
    if (CardHand* owner = hand.Get()) {
        owner->removeCardPrepare();
    }
}

void HandCardCtrl::EndProcess() {
    if (!isPressed) {
        return;
    }
    isPressed = false;
    ShowBorder(false);
    CardHand* owner = hand.Get();
    if (dragStarted && owner) {
        owner->swapPrepareCard();
    }
    // The reference is read again because the hand may be gone after the swap; isDragging stays
    // set until the swap call has returned.
    if (CardHand* still = hand.Get()) {
        still->isDragging = false;
    }
    dragStarted = false;
}

} // namespace cards
