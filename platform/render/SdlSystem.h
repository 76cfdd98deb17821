#pragma once

#include <memory>

namespace render {

// SDL as the renderer needs it: the event subsystem always, video only when a window can open, SDL_ttf and
// SDL_image. Each part of the renderer holds the system it draws with, so SDL shuts down after the last of them
// (fonts closed before SDL_ttf quits, textures before video). Subsystems are reference-counted by SDL, so the
// sound device's own audio subsystem is not touched.
class SdlSystem {
public:
    // Tries video when `withVideo`; without a display the system starts without it (HasVideo() false). Throws
    // std::runtime_error when not even events or the font library start.
    static std::shared_ptr<SdlSystem> Start(bool withVideo);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool HasVideo() const { return video_; }

    // Whether a window could open here: a display is named and SDL is not told to use a driver without one.
    static bool DisplayAvailable();

private:
    SdlSystem() = default;
    bool video_ = false;
};

} // namespace render
