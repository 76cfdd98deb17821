#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class Node;
}

namespace cards::tienlenboard {

// One card of the board's own hand: a tap raises or lowers it (only while it rests in one of its two bands),
// and a press held longer than a quarter second lets a drag carry it along the hand, a gap opening where it
// would drop. Each drop tells the board the card's new index. Main thread.
class CardControl : public engine::Component,
                    public ui::IPointerDownHandler,
                    public ui::IPointerUpHandler,
                    public ui::IPointerClickHandler,
                    public ui::IBeginDragHandler,
                    public ui::IDragHandler,
                    public ui::IEndDragHandler {
public:
    // Anchored y of a card at rest and of a raised card, and the band about each in which a tap counts.
    static constexpr float kRestY = -88;
    static constexpr float kRaisedY = -38;
    static constexpr float kMoveSeconds = 0.05f;

    // Chosen for the next play.
    bool realSelected = false;
    bool isSelected = false;
    bool isClick = false;
    bool isFaded = false;
    engine::Ref<engine::Node> border;
    float holdThreshold = 0.25f;
    float holdTime = 0;
    bool holdReached = false;
    bool pointerDown = false;
    bool dragging = false;
    engine::Vec2 dragOffset{0, 0};
    int homeIndex = -1;
    engine::Ref<engine::Node> homeParent;
    engine::Ref<engine::Node> placeholder;
    engine::Vec2 fadeShift{0, 70};

    // The tap: raises a resting card, lowers a raised one; a card still moving ignores it.
    void onClickMe();
    // Raises the card; it counts as chosen once it has arrived.
    void pushCardUp();
    // Lowers the card at once and unchooses it.
    void Deselect();
    void DoFade();
    void backToDefault(engine::Node& parent);

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;
    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;

protected:
    void Update(float deltaTime) override;

private:
    void CatchRays(bool on);
    void ShowBorder(bool shown);
    // Where the card would drop: the index of the first card of the hand right of it.
    int DropIndex() const;
    engine::Routine CrAfterDrop(int from, int to);
};

} // namespace cards::tienlenboard
