#include "platform/render/TextTextures.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/VietnameseNfc.h"

namespace render {

TextTextures::Rendered TextTextures::Get(std::string_view utf8, const ui::FontSpec& font, int pixels) {
    if (utf8.empty() || pixels < 1) {
        return {};
    }
    std::string key = std::string(font.font) + (font.bold ? "|b" : "|") + (font.italic ? "i|" : "|") +
                      std::to_string(pixels) + "|" + std::string(utf8);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    Entry entry;
    if (TTF_Font* ttf = fonts_.Get(font.font, font.bold, font.italic, pixels)) {
        std::string composed = ComposeVietnamese(utf8);
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, composed.c_str(), SDL_Color{255, 255, 255, 255}));
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
        }
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // A failure is kept too, so that it is not tried again every frame.
    Rendered rendered{entry.texture.get(), entry.width, entry.height};
    entries_.emplace(std::move(key), std::move(entry));
    return rendered;
}

void TextTextures::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace render
