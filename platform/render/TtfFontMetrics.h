#pragma once

#include "platform/ui/FontMetrics.h"
#include "platform/ui/HeadlessFontMetrics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

class FontLibrary;

// Text sizes from the real fonts (SDL_ttf), measured at the font size in canvas units, after the text is put in
// its composed form as it is drawn. Where no font file exists, the headless approximation answers. Widths are
// kept per font and text, since texts are laid out word by word and the same words come back. Main thread only.
class TtfFontMetrics final : public ui::FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float Advance(std::string_view utf8, const ui::FontSpec& font) const override;
    float LineHeight(const ui::FontSpec& font) const override;

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Face {
        std::string font;
        int size = 0;
        bool bold = false;
        bool italic = false;
        std::optional<float> lineHeight;
        std::unordered_map<std::string, float, TextHash, std::equal_to<>> widths;
    };
    Face& FaceOf(const ui::FontSpec& font) const;
    float Measure(std::string_view utf8, const ui::FontSpec& font) const;

    std::shared_ptr<FontLibrary> fonts_;
    ui::HeadlessFontMetrics fallback_;
    mutable std::vector<std::unique_ptr<Face>> faces_;
};

} // namespace render
