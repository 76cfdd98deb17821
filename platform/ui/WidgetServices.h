#pragma once

namespace engine {
class Engine;
}

namespace ui {

// Starts the engine services the widgets stand on (input queue, event system, layout pass), in the order their
// frame steps must run, so the first frame already takes input and lays out. The app and the test driver both
// start an engine through this one list.
void StartWidgetServices(engine::Engine& engine);

} // namespace ui
