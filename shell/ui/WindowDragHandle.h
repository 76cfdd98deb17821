#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace shell {

class DragHolder;

// A floating window's drag handle, on the window's own object. A press starts a drag unless another window is
// being dragged: the window goes under the holder `fatherDrag`, which then follows the pointer; the release puts
// it back in front of its siblings. If the window is disabled or destroyed during its drag, the drag ends there,
// so other windows can be dragged again.
class WindowDragHandle : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    engine::Ref<engine::Node> fatherDrag;

    bool isHeld() const { return isHeld_; }

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;

protected:
    // The holder whose `canDrag` this kind of handle switches.
    virtual DragHolder* SwitchedHolder() const = 0;
    // Whether a press or release with this pointer counts.
    virtual bool Accepts(const ui::PointerEventData& /*data*/) const { return true; }

    void OnDisable() override;

private:
    void SetCanDrag(bool on) const;

    bool isHeld_ = false;
};

} // namespace shell
