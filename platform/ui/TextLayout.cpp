/*
 * Turns styled runs into positioned pieces on lines. Feed cuts each run into words, stretches of
 * spaces and line breaks, and hands them in order to one LineBreaker, which carries the open line
 * across runs. Finish closes the last line and gives the lines away, so a breaker serves one text
 * only.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <string_view>

namespace ui {
namespace {

// Builds one line at a time. Spaces are held back until the next word shows whether they stand
// inside the line or at a wrap, where they vanish.
class LineBreaker {
public:
    LineBreaker(const FontMetrics& metrics, float wrapWidth) : metrics_(metrics), wrapWidth_(wrapWidth) {}

    void Space(std::string_view space, const FontSpec& font) {
        spaces_ += space;
        spacesWidth_ += metrics_.Advance(space, font);
        // Spaces raise the line's height at once, even if a wrap later drops their width.
        Grow(font);
        begun_ = true;
    }

    void Word(std::string_view word, size_t run, const FontSpec& font) {
        float width = metrics_.Advance(word, font);
        // At a wrap width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the
        // line ends at 60 and the word starts the next at x = 0.
        if (Overflows(width) && !line_.pieces.empty()) {
            EndLine(false);
        }
        // Tested again because EndLine has reset the width and the spaces; a word that still
        // overflows is split.
        if (Overflows(width)) {
            Letters(word, run, font);
            return;
        }
        Place(word, width, run, font);
    }

    void LineBreak(const FontSpec& font) {
        Grow(font);
        EndLine(true);
        // EndLine clears begun_, so it is set again after it: "a\n" gives two lines, the second
        // empty.
        begun_ = true;
    }

    std::vector<TextLine> Finish(const FontSpec& base) {
        if (begun_) {
            // A line opened by a final line break has no font yet and takes the height of the base
            // font.
            if (line_.height == 0) {
                Grow(base);
            }
            EndLine(true);
        }
        return std::move(lines_);
    }

private:
    bool Overflows(float width) const { return wrapWidth_ > 0 && line_.width + spacesWidth_ + width > wrapWidth_; }

    void Grow(const FontSpec& font) { line_.height = std::max(line_.height, metrics_.LineHeight(font)); }

    // Spaces before a wrap are dropped; before a line break (or with no wrapping) they count in the width.
    void EndLine(bool keepSpaces) {
        if (keepSpaces || wrapWidth_ <= 0) {
            line_.width += spacesWidth_;
        }
        lines_.push_back(std::move(line_));
        line_ = {};
        spaces_.clear();
        spacesWidth_ = 0;
        begun_ = false;
    }

    // A word joins the piece before it when both are of the same run, spaces and all.
    void Place(std::string_view word, float width, size_t run, const FontSpec& font) {
        float x = line_.width + spacesWidth_;
        if (!line_.pieces.empty() && line_.pieces.back().run == run) {
            TextPiece& last = line_.pieces.back();
            last.text += spaces_;
            last.text += word;
            // The width runs from the piece's own start, spaces included: a piece at x = 0 of
            // width 60, a space of 5 and a word of 40 give 105.
            last.width = x + width - last.x;
        } else {
            // Spaces before a new piece are not in its text; they show only as the gap before its
            // x.
            line_.pieces.push_back(TextPiece{run, std::string(word), x, width});
        }
        line_.width = x + width;
        spaces_.clear();
        spacesWidth_ = 0;
        begun_ = true;
        Grow(font);
    }

    // A word too wide for a line of its own goes in pieces that fit.
    void Letters(std::string_view word, size_t run, const FontSpec& font) {
        utf8::ForEachCodePoint(word, [&](std::string_view letter) {
            float width = metrics_.Advance(letter, font);
            // The check for pieces lets a letter wider than the whole width stand alone instead of
            // leaving an empty line before it. At a width of 10, letters of 4 go two to a line.
            if (Overflows(width) && !line_.pieces.empty()) {
                EndLine(false);
            }
            Place(letter, width, run, font);
        });
    }

    const FontMetrics& metrics_;
    float wrapWidth_;
    std::vector<TextLine> lines_;
    TextLine line_;
    std::string spaces_; // spaces waiting for the next word on this line
    float spacesWidth_ = 0;
    bool begun_ = false;
};

// Testing single bytes is enough in UTF-8: the bytes of a multi-byte character are all 0x80 or
// above and never match a space, tab or line break.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

void Feed(LineBreaker& lines, std::string_view text, size_t run, const FontSpec& font) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            lines.LineBreak(font);
            ++i;
            continue;
        }
        bool space = IsSpace(text[i]);
        size_t end = i;
        while (end < text.size() && text[end] != '\n' && IsSpace(text[end]) == space) {
            ++end;
        }
        std::string_view part = text.substr(i, end - i);
        if (space) {
            lines.Space(part, font);
        } else {
            lines.Word(part, run, font);
        }
        i = end;
    }
}

} // namespace

FontSpec SpecOfRun(const TextRun& run, const FontSpec& base) {
    FontSpec spec = base;
    spec.size = run.size.value_or(base.size);
    // A run can add bold or italic but cannot take away the base's.
    spec.bold = base.bold || run.bold;
    spec.italic = base.italic || run.italic;
    return spec;
}

std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, const FontSpec& base, const FontMetrics& metrics,
                                 float wrapWidth) {
    LineBreaker lines(metrics, wrapWidth);
    for (size_t i = 0; i < runs.size(); ++i) {
        Feed(lines, runs[i].text, i, SpecOfRun(runs[i], base));
    }
    return lines.Finish(base);
}

// Lines of 60 by 20 and 40 by 30 at a spacing of 1.5 give a width of 60 and a height of 75; no
// lines give zeros.
TextExtent ExtentOf(const std::vector<TextLine>& lines, float lineSpacing) {
    TextExtent extent;
    for (const TextLine& line : lines) {
        extent.width = std::max(extent.width, line.width);
        extent.height += line.height;
    }
    extent.height *= lineSpacing;
    extent.lines = static_cast<int>(lines.size());
    return extent;
}

} // namespace ui
