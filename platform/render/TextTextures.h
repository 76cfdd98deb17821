#pragma once

#include "platform/render/SdlHandles.h"
#include "platform/ui/FontMetrics.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Text;
}

namespace render {

class FontLibrary;

// Pieces of text rendered by SDL_ttf into textures, white on clear so that vertex colours tint them. Textures live
// while they are drawn every frame and are freed at the end of the first frame that does not draw them, so a
// counter that changes every frame does not pile textures up. Main thread only.
//
// A text component's pieces are kept under the text's render handle, in the order of its lines, until its lines
// are laid out again or the canvas scale changes; labels the drawer makes up itself are kept by their text.
class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

    struct Rendered {
        SDL_Texture* texture = nullptr; // null: nothing to draw (empty text, no font)
        int width = 0;
        int height = 0;
    };

    class Pieces {
    public:
        // Piece `index` of the text's lines, counted over the lines in order: `utf8` in the font at `pixels`.
        Rendered Piece(size_t index, std::string_view utf8, const ui::FontSpec& font, int pixels);

    private:
        friend class TextTextures;
        struct Entry {
            TexturePtr texture;
            int width = 0;
            int height = 0;
            bool made = false; // a failure is kept too, so that it is not tried again every frame
        };
        TextTextures* owner_ = nullptr;
        uint32_t serial_ = 0; // 0: a free slot
        bool used_ = false;
        uint64_t version_ = 0;
        const void* lines_ = nullptr;
        float scale_ = 0;
        std::vector<Entry> entries_;
    };

    // The pieces of a text as drawn from `lines` (the text's own) at a canvas scale.
    Pieces& Of(const ui::Text& text, const void* lines, float canvasScale);

    // A label of the drawer's own: the text (put in composed form first) in the font at `pixels` pixels.
    Rendered Get(std::string_view utf8, const ui::FontSpec& font, int pixels);

    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    TexturePtr Render(std::string_view utf8, const ui::FontSpec& font, int pixels, int& width, int& height);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::vector<Pieces> slots_;
    std::vector<size_t> freeSlots_;
    std::map<std::string, Entry, std::less<>> labels_;
};

} // namespace render
