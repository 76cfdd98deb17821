#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventHandlers.h"

namespace shell {

// Raises `OnPress` on the press itself, before any release.
class PressHandler : public engine::Component, public ui::IPointerDownHandler {
public:
    ui::Event<> OnPress{this, "PressHandler.OnPress"};

    void OnPointerDown(ui::PointerEventData& /*data*/) override { OnPress.Invoke(); }
};

} // namespace shell
