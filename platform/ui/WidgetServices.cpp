/*
 * Requests each service by type and ignores what comes back: the calls matter only for their
 * effect on the engine.
 */
#include "platform/ui/WidgetServices.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutSystem.h"

namespace ui {

void StartWidgetServices(engine::Engine& engine) {
    engine.Service<engine::InputQueue>();
    engine.Service<EventSystem>();
    engine.Service<LayoutSystem>();
}

} // namespace ui
