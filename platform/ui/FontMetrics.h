#pragma once

#include <string_view>

namespace ui {

// The font, size and style a stretch of text is measured in.
struct FontSpec {
    std::string_view font;
    int size = 30;
    bool bold = false;
    bool italic = false;
};

// How wide and how tall text is in a font. The window's renderer installs metrics from the real fonts; headless
// runs use `HeadlessFontMetrics`.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance of a UTF-8 text without line breaks, in canvas units.
    virtual float Advance(std::string_view utf8, const FontSpec& font) const = 0;
    virtual float LineHeight(const FontSpec& font) const = 0;
};

} // namespace ui
