/*
 * Measures text by its number of code points alone: 10 of them at size 20 advance 10 × 0.55 × 20 =
 * 110.
 */
#include "platform/ui/HeadlessFontMetrics.h"

#include "platform/ui/Utf8.h"

namespace ui {

float HeadlessFontMetrics::Advance(std::string_view utf8, const FontSpec& font) const {
    return static_cast<float>(utf8::CodePointCount(utf8)) * kAdvancePerSize * static_cast<float>(font.size);
}

float HeadlessFontMetrics::LineHeight(const FontSpec& font) const {
    return kLineHeightPerSize * static_cast<float>(font.size);
}

} // namespace ui
