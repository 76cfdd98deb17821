#pragma once

#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextRun.h"

#include <vector>

namespace ui {

struct TextExtent {
    float width = 0;
    float height = 0;
    int lines = 0;
};

// Lays styled runs out in lines and measures them: lines break at line breaks and, when `wrapWidth` is above
// zero, between words (a word wider than the whole width is broken between code points). A line is as tall as
// its tallest run; the height is the sum of the lines times the line spacing.
TextExtent MeasureText(const std::vector<TextRun>& runs, const FontSpec& base, const FontMetrics& metrics,
                       float wrapWidth, float lineSpacing);

} // namespace ui
