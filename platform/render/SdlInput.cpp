/*
 * Translates SDL events one at a time into entries on the engine's InputQueue, and reports through
 * the outcome what the caller itself must act on. Mouse and finger events meet in Pointer, which
 * converts window points to output pixels, while key events go through Key and KeyOf. The finger
 * being followed is remembered between calls, so one object should see the events in the order
 * they came.
 */
#include "platform/render/SdlInput.h"

#include "platform/engine/Engine.h"

namespace render {
namespace {

// Keys outside this list give nothing, and Key then pushes nothing for them.
std::optional<engine::Key> KeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return engine::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::Key::Return;
    case SDLK_BACKSPACE:
        return engine::Key::Backspace;
    case SDLK_TAB:
        return engine::Key::Tab;
    case SDLK_LEFT:
        return engine::Key::Left;
    case SDLK_RIGHT:
        return engine::Key::Right;
    case SDLK_UP:
        return engine::Key::Up;
    case SDLK_DOWN:
        return engine::Key::Down;
    case SDLK_SPACE:
        return engine::Key::Space;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlInput::Outcome SdlInput::Handle(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 outputPixels) {
    auto point = [](auto x, auto y) { return engine::Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    switch (event.type) {
    case SDL_QUIT:
        return Outcome::Quit;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return Outcome::Quit;
        }
        // SDL sends this event for size changes made by the program as well as by the user.
        return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? Outcome::Resized : Outcome::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch would otherwise press twice, once as a finger and once as the mouse event made
        // from it.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            auto action = event.type == SDL_MOUSEBUTTONDOWN ? engine::PointerAction::Down : engine::PointerAction::Up;
            Pointer(action, point(event.button.x, event.button.y), windowSize, outputPixels);
        }
        return Outcome::None;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Pointer(engine::PointerAction::Move, point(event.motion.x, event.motion.y), windowSize, outputPixels);
        }
        return Outcome::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        engine::Vec2 at{event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
        if (event.type == SDL_FINGERDOWN) {
            // The later moves and release of an ignored finger fail the id test below, so they
            // cannot end the first finger's press.
            if (finger_) {
                return Outcome::None;
            }
            finger_ = event.tfinger.fingerId;
            Pointer(engine::PointerAction::Down, at, windowSize, outputPixels);
        } else if (finger_ && *finger_ == event.tfinger.fingerId) {
            bool up = event.type == SDL_FINGERUP;
            Pointer(up ? engine::PointerAction::Up : engine::PointerAction::Move, at, windowSize, outputPixels);
            // A finger that was ignored while this one was down stays ignored until it is lifted
            // and touches again.
            if (up) {
                finger_.reset();
            }
        }
        return Outcome::None;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, so holding a key pushes one down and one up.
        if (event.key.repeat == 0) {
            Key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        }
        return Outcome::None;
    case SDL_TEXTINPUT:
        engine_.Service<engine::InputQueue>().PushText(event.text.text);
        return Outcome::None;
    default:
        return Outcome::None;
    }
}

void SdlInput::Pointer(engine::PointerAction action, engine::Vec2 windowPoint, engine::Vec2 windowSize,
                       engine::Vec2 outputPixels) {
    // With a 400x300 window and an 800x600 output both factors are 2, and window point (100, 50)
    // becomes (200, 500). A window size of zero uses 1 to avoid a division by zero.
    float sx = windowSize.x > 0 ? outputPixels.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? outputPixels.y / windowSize.y : 1;
    // SDL counts y down from the top; the engine counts it up from the bottom.
    engine::Vec2 screen{windowPoint.x * sx, outputPixels.y - windowPoint.y * sy};
    engine_.Service<engine::InputQueue>().PushPointer({action, screen});
}

void SdlInput::Key(SDL_Keycode key, bool down) {
    if (auto mapped = KeyOf(key)) {
        engine_.Service<engine::InputQueue>().PushKey(*mapped, down);
    }
}

} // namespace render
