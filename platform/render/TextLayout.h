#pragma once

#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextRun.h"

#include <cstddef>
#include <string>
#include <vector>

namespace render {

// A stretch of one run on one line, drawn as one piece of text.
struct TextPiece {
    size_t run = 0;   // index into the runs
    std::string text; // UTF-8, no line breaks
    float x = 0;      // from the start of the line, canvas units
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0; // the line height of its tallest run, before line spacing
};

// The font a run is drawn in: the text's own, with the run's size and styles on top.
ui::FontSpec SpecOfRun(const ui::TextRun& run, const ui::FontSpec& base);

// Breaks styled runs into the lines that are drawn, by the rules the texts are measured with (`ui::MeasureText`):
// at line breaks and, when `wrapWidth` is above zero, between words, a word wider than the whole width in pieces
// between code points; spaces where a line wraps are dropped. So a text's preferred size is the size of what is
// drawn.
std::vector<TextLine> LayOutText(const std::vector<ui::TextRun>& runs, const ui::FontSpec& base,
                                 const ui::FontMetrics& metrics, float wrapWidth);

} // namespace render
