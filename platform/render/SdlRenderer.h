#pragma once

#include "platform/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace render {

struct SdlRendererOptions {
    std::string title = "Casino";
    int width = 1280; // the window's first size, or the offscreen picture's size
    int height = 720;
    // Draws onto a picture in memory even when a display exists.
    bool offscreen = false;
    // Off: every drawing call of a frame is made but clipped away before it reaches a pixel (offscreen only), so a
    // measurement can tell the drawing code's own time from the rasteriser's.
    bool rasterise = true;
};

// Draws the engine's world with SDL2 at the engine's Draw step: in a resizable window when a display exists,
// otherwise onto a software surface in memory (no window, no display needed), so screenshots work anywhere.
// Installs the real font metrics and the sprite sizes of the pictures under <assets>/Sprites in the engine, decodes
// downloaded pictures into sprites, and turns mouse, touch (one finger), keys, typed text and window changes into
// the engine's input, screen size and safe area.
//
// Made and destroyed on the main thread, while the engine lives.
class SdlRenderer final : public Renderer {
public:
    // Throws std::runtime_error when SDL cannot start even offscreen.
    explicit SdlRenderer(engine::Engine& engine, SdlRendererOptions options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool PollEvents() override;
    void Present() override;
    // Draws the world as it stands now and writes that frame.
    bool Screenshot(const std::string& path) override;
    bool HasWindow() const override;

    // The name a downloaded picture is drawn under: "remote:" and its address.
    static std::string DownloadedSpriteName(const std::string& url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace render
