#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace shell {

class MiniGameControl;

// On the dock's button: hands the button's drags to its dock, so that only a drag that starts on the button
// moves it (one on the games panel does not).
class MiniGameButtonDrag : public engine::Component,
                           public ui::IBeginDragHandler,
                           public ui::IDragHandler,
                           public ui::IEndDragHandler {
public:
    engine::Ref<MiniGameControl> dock;

    void OnBeginDrag(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;
    void OnEndDrag(ui::PointerEventData& data) override;
};

} // namespace shell
