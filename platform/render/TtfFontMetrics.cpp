#include "platform/render/TtfFontMetrics.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/VietnameseNfc.h"

namespace render {

float TtfFontMetrics::Advance(std::string_view utf8, const ui::FontSpec& font) const {
    if (utf8.empty()) {
        return 0;
    }
    TTF_Font* ttf = fonts_->Get(font.font, font.bold, font.italic, font.size);
    if (!ttf) {
        return fallback_.Advance(utf8, font);
    }
    std::string composed = ComposeVietnamese(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(ttf, composed.c_str(), &width, &height) != 0) {
        return fallback_.Advance(utf8, font);
    }
    return static_cast<float>(width);
}

float TtfFontMetrics::LineHeight(const ui::FontSpec& font) const {
    TTF_Font* ttf = fonts_->Get(font.font, font.bold, font.italic, font.size);
    if (!ttf) {
        return fallback_.LineHeight(font);
    }
    return static_cast<float>(TTF_FontLineSkip(ttf));
}

} // namespace render
