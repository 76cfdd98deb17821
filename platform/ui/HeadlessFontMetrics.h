#pragma once

#include "platform/ui/FontMetrics.h"

namespace ui {

// A deterministic stand-in for real font metrics: every code point is 0.55 × the font size wide and a line is
// 1.2 × the font size tall, whatever the font and style. Tests can compute every size by hand.
class HeadlessFontMetrics final : public FontMetrics {
public:
    static constexpr float kAdvancePerSize = 0.55f;
    static constexpr float kLineHeightPerSize = 1.2f;

    float Advance(std::string_view utf8, const FontSpec& font) const override;
    float LineHeight(const FontSpec& font) const override;
};

} // namespace ui
