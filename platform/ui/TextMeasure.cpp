/*
 * Measures styled runs without keeping any text or positions. Feed splits each run into words,
 * spaces and line breaks, and a LineBuilder adds up their advances. Break folds each finished line
 * into the total extent, and Finish closes the last one and applies the line spacing.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/ui/Utf8.h"

#include <algorithm>

namespace ui {
namespace {

// Holds the sums of the open line and the extent of those already closed. Widths gather in width_
// and pendingSpace_, which stay apart until a word or a kept line end joins them.
class LineBuilder {
public:
    LineBuilder(const FontMetrics& metrics, float wrapWidth) : metrics_(metrics), wrapWidth_(wrapWidth) {}

    void Space(std::string_view space, const FontSpec& font) {
        pendingSpace_ += metrics_.Advance(space, font);
        Grow(font);
        open_ = true;
    }

    void Word(std::string_view word, const FontSpec& font) {
        float width = metrics_.Advance(word, font);
        // hasWords_ keeps a word from closing a line that holds no word yet, which would count an
        // empty line.
        if (Wraps() && hasWords_ && width_ + pendingSpace_ + width > wrapWidth_) {
            Break(false);
        }
        // Checked anew, since Break may just have set width_ and pendingSpace_ to 0.
        if (Wraps() && width_ + pendingSpace_ + width > wrapWidth_) {
            Characters(word, font);
            return;
        }
        Place(width, font);
    }

    void Break(bool keepSpaces) {
        // Spaces at a wrap add nothing: a word of 60 and a space of 5 measure 60 there, but 65
        // before a line break or at the end of the text.
        if (keepSpaces || !Wraps()) {
            width_ += pendingSpace_;
        }
        extent_.width = std::max(extent_.width, width_);
        extent_.height += height_;
        extent_.lines += 1;
        width_ = 0;
        height_ = 0;
        pendingSpace_ = 0;
        hasWords_ = false;
        open_ = false;
    }

    // A line break starts a line even if nothing follows it.
    void NewLine(const FontSpec& font) {
        // Grown before the break, so an empty line between two line breaks is as tall as the font
        // of its run.
        Grow(font);
        Break(true);
        open_ = true;
    }

    TextExtent Finish(const FontSpec& base, float lineSpacing) {
        // Without any input nothing is open and the extent stays at zero; "a\n" counts two lines,
        // as NewLine left the second open.
        if (open_) {
            if (height_ == 0) {
                Grow(base);
            }
            Break(true);
        }
        // Applied once to the sum, so a single line is scaled too: a height of 20 at 1.5 gives 30.
        extent_.height *= lineSpacing;
        return extent_;
    }

    void Grow(const FontSpec& font) { height_ = std::max(height_, metrics_.LineHeight(font)); }

private:
    bool Wraps() const { return wrapWidth_ > 0; }

    void Place(float width, const FontSpec& font) {
        width_ += pendingSpace_ + width;
        pendingSpace_ = 0;
        hasWords_ = true;
        open_ = true;
        Grow(font);
    }

    // A word too wide for a line of its own goes in pieces that fit.
    void Characters(std::string_view word, const FontSpec& font) {
        utf8::ForEachCodePoint(word, [&](std::string_view character) {
            float width = metrics_.Advance(character, font);
            // Wraps() is not asked, as Word comes here only when wrapping is on. Three characters
            // of 4 at a width of 10 measure 8 on the first line and 4 on the second.
            if (hasWords_ && width_ + pendingSpace_ + width > wrapWidth_) {
                Break(false);
            }
            Place(width, font);
        });
    }

    const FontMetrics& metrics_;
    float wrapWidth_;
    TextExtent extent_;
    float width_ = 0;
    float height_ = 0;
    float pendingSpace_ = 0;
    bool hasWords_ = false;
    bool open_ = false; // the current line has begun
};

FontSpec SpecOf(const TextRun& run, const FontSpec& base) {
    FontSpec spec = base;
    spec.size = run.size.value_or(base.size);
    spec.bold = base.bold || run.bold;
    spec.italic = base.italic || run.italic;
    return spec;
}

// Feeds one run to the line builder as words, spaces and line breaks.
void Feed(LineBuilder& lines, std::string_view text, const FontSpec& font) {
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            lines.NewLine(font);
            ++i;
            continue;
        }
        bool space = c == ' ' || c == '\t';
        size_t end = i;
        // Stops where the kind of character changes, so each part is wholly spaces or wholly a
        // word; the character at i always matches, so end moves on and the loop ends.
        while (end < text.size() && text[end] != '\n' && (text[end] == ' ' || text[end] == '\t') == space) {
            ++end;
        }
        if (space) {
            lines.Space(text.substr(i, end - i), font);
        } else {
            lines.Word(text.substr(i, end - i), font);
        }
        i = end;
    }
}

} // namespace

TextExtent MeasureText(const std::vector<TextRun>& runs, const FontSpec& base, const FontMetrics& metrics,
                       float wrapWidth, float lineSpacing) {
    LineBuilder lines(metrics, wrapWidth);
    for (const TextRun& run : runs) {
        Feed(lines, run.text, SpecOf(run, base));
    }
    return lines.Finish(base, lineSpacing);
}

} // namespace ui
