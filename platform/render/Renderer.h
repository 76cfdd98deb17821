#pragma once

#include <string>

namespace render {

// What the app's frame loop asks of whatever shows the frames: take the window's events into the engine, show
// the frame the engine drew at its Draw step, and write it to a picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Moves the pending window events into the engine's input; false once the window was closed or the process
    // was asked to quit.
    virtual bool PollEvents() = 0;
    // Shows the frame drawn during the last engine tick.
    virtual void Present() = 0;
    // Writes the current frame as a PNG file; false (logged) when that is not possible.
    virtual bool Screenshot(const std::string& path) = 0;
    // Whether frames go to a window a person can see.
    virtual bool HasWindow() const = 0;
};

} // namespace render
