#pragma once

#include <optional>

namespace engine {
class Engine;
}
namespace render {
class Renderer;
}

namespace app {

struct FrameLimits {
    std::optional<int> frames;
    std::optional<double> seconds;
};

// The main loop: take the window's events, tick the engine by the real time since the last frame, show the
// frame, then sleep out the rest of the frame at the engine's target frame rate. Ends when the window closes or
// a limit is reached, and returns the number of frames run.
int RunFrameLoop(engine::Engine& engine, render::Renderer& renderer, const FrameLimits& limits);

} // namespace app
