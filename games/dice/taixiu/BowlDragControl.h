#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class Node;
}

namespace games::dice {

class TXControl;

// The squeeze mode's lid over the Tài Xỉu dice. The player drags it aside to look: once its centre leaves the
// control area it is gone and the result shows. Let go inside the area, it stays where it was left. It comes
// back to its home each time it is shown or hidden.
class BowlDragControl : public engine::Component,
                        public ui::IPointerDownHandler,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler {
public:
    // The last lid made.
    static inline engine::Ref<BowlDragControl> instance;

    engine::Ref<TXControl> tx;
    engine::Ref<engine::Node> controlAreaRect; // where the lid may move
    engine::Ref<engine::Node> postion;         // the lid's home
    // Raised with false when the lid leaves the area.
    engine::Signal<bool> exceedControlAreaEvent;

    // A press on the lid is the lid's: the window under it does not lift.
    void OnPointerDown(ui::PointerEventData& data) override;
    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GoHome();

    engine::Vec3 grabOffset_;
};

} // namespace games::dice
