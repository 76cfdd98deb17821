#pragma once

#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextRun.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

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
FontSpec SpecOfRun(const TextRun& run, const FontSpec& base);

// Breaks styled runs into the lines that are drawn and measured: at line breaks and, when `wrapWidth` is above
// zero, between words, a word wider than the whole width in pieces between code points; spaces where a line wraps
// are dropped. A line is as tall as its tallest run. Texts measure what they draw, so both come from here.
std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, const FontSpec& base, const FontMetrics& metrics,
                                 float wrapWidth);

struct TextExtent {
    float width = 0;
    float height = 0; // the lines' heights added up, times the line spacing
    int lines = 0;
};
TextExtent ExtentOf(const std::vector<TextLine>& lines, float lineSpacing);

} // namespace ui
