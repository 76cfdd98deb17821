#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class Node;
}

namespace cards {

class CardHand;

// The touches of one card of an own hand: a press records it, a click raises or lowers it, a drag carries it
// over the other cards (which see the pointer enter and leave, as it lets the rays through) and the release
// swaps it with the card under the pointer. The table's card says how a click moves it and where a dragged card
// hangs from the pointer. Removed when the card leaves the hand, so a played card no longer reacts.
class HandCardCtrl : public engine::Component,
                     public ui::IPointerDownHandler,
                     public ui::IPointerUpHandler,
                     public ui::IPointerClickHandler,
                     public ui::IBeginDragHandler,
                     public ui::IDragHandler,
                     public ui::IEndDragHandler,
                     public ui::IPointerEnterHandler,
                     public ui::IPointerExitHandler {
public:
    // Half the distance by which a dragged card hangs below and left of the pointer.
    engine::Vec2 grabOffset{55, 75};
    // The highlight, shown while the card is dragged or under a dragged card.
    engine::Ref<engine::Node> border;
    engine::Ref<CardHand> hand;
    int cardId = -1;
    // The last click raised the card.
    bool isRaised = false;
    // The card is held (pointer down or drag).
    bool isPressed = false;
    bool dragStarted = false;

    // Ends a press: a drag swaps, then the hand is free again.
    void EndProcess();

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;
    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;
    void OnPointerEnter(ui::PointerEventData& data) override;
    void OnPointerExit(ui::PointerEventData& data) override;

protected:
    void Awake() override;
    // Raises or lowers the card for a click.
    virtual void ClickMove() = 0;
    // How far below and left of the pointer the dragged card's pivot hangs, in canvas units.
    virtual engine::Vec2 DragOffset() const = 0;

private:
    bool HandDragging() const;
    void Record(int kind);
    void ShowBorder(bool shown);
    // Lets pointer rays through the card (while it is dragged) or catches them again.
    void CatchRays(bool on);
};

} // namespace cards
