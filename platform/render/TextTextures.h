#pragma once

#include "platform/render/SdlHandles.h"
#include "platform/ui/FontMetrics.h"

#include <map>
#include <string>
#include <string_view>

namespace render {

class FontLibrary;

// Pieces of text rendered by SDL_ttf into textures, white on clear so that vertex colours tint them. A texture
// lives while it is drawn every frame and is freed at the end of the first frame that does not draw it, so a
// counter that changes every frame does not pile textures up. Main thread only.
class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

    struct Rendered {
        SDL_Texture* texture = nullptr; // null: nothing to draw (empty text, no font)
        int width = 0;
        int height = 0;
    };
    // The text (put in composed form first) in the font at `pixels` pixels.
    Rendered Get(std::string_view utf8, const ui::FontSpec& font, int pixels);

    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace render
