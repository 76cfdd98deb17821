/*
 * Brings up events, then video when asked, then SDL_ttf and SDL_image, and hands them out as one
 * shared object whose destructor stops them when the last holder lets go. DisplayAvailable starts
 * nothing and answers from the environment and the platform.
 */
#include "platform/render/SdlSystem.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace render {
namespace {

// A variable set to an empty string counts as not set, so DISPLAY="" names no display.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool SdlSystem::DisplayAvailable() {
    // Checked before the display variables, since these two drivers open no visible window even
    // where a display exists.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        std::string_view name = driver;
        if (name == "dummy" || name == "offscreen") {
            return false;
        }
    }
#if defined(__linux__)
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

std::shared_ptr<SdlSystem> SdlSystem::Start(bool withVideo) {
    std::shared_ptr<SdlSystem> system(new SdlSystem());
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL events cannot start: ") + SDL_GetError());
    }
    if (withVideo) {
        // Failure here is not fatal: video_ stays false, and the destructor then leaves video
        // alone, as each quit must match an init that succeeded.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            system->video_ = true;
        } else {
            engine::Log::Warning(std::string("No window: SDL video cannot start (") + SDL_GetError() +
                                 "); drawing offscreen");
        }
    }
    if (TTF_Init() != 0) {
        std::string error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        if (system->video_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        system->video_ = false;
        throw std::runtime_error(error);
    }
    // SDL_image's loaders stay loaded for the rest of the process: its init does not count, so a quit here
    // would pull them from under another renderer.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return system;
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace render
