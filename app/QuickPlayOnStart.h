#pragma once

namespace engine {
class Engine;
}

namespace app {

// For a run that nobody clicks (the offscreen road of `make run`): the first time the sign-in popup shows, its
// quick-play button is pressed, once for the whole run. A refused sign-in leaves the popup as a player would
// find it.
void PressQuickPlayOnce(engine::Engine& engine);

} // namespace app
