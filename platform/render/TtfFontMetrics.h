#pragma once

#include "platform/ui/FontMetrics.h"
#include "platform/ui/HeadlessFontMetrics.h"

#include <memory>

namespace render {

class FontLibrary;

// Text sizes from the real fonts (SDL_ttf), measured at the font size in canvas units, after the text is put in
// its composed form as it is drawn. Where no font file exists, the headless approximation answers.
class TtfFontMetrics final : public ui::FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float Advance(std::string_view utf8, const ui::FontSpec& font) const override;
    float LineHeight(const ui::FontSpec& font) const override;

private:
    std::shared_ptr<FontLibrary> fonts_;
    ui::HeadlessFontMetrics fallback_;
};

} // namespace render
