#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

#include <SDL.h>

#include <optional>

namespace engine {
class Engine;
}

namespace render {

// Turns SDL's events into the engine's input: the left mouse button and one finger as the single pointer (screen
// pixels, y upwards), Escape and the Android back key as Escape, the keys the widgets read, and typed text. A
// second finger while one is down is ignored, as are the mouse events SDL makes up from touches.
class SdlInput {
public:
    enum class Outcome { None, Quit, Resized };

    explicit SdlInput(engine::Engine& engine) : engine_(engine) {}

    // `windowSize` is the window in SDL's coordinates, `outputPixels` what the renderer draws into; they differ on
    // high-density screens.
    Outcome Handle(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 outputPixels);

private:
    void Pointer(engine::PointerAction action, engine::Vec2 windowPoint, engine::Vec2 windowSize,
                 engine::Vec2 outputPixels);
    void Key(SDL_Keycode key, bool down);

    engine::Engine& engine_;
    std::optional<SDL_FingerID> finger_;
};

} // namespace render
