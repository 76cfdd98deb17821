/*
 * Holds a text with its style and lays it out only when asked. Setters that alter a field drop the
 * cached runs and lines through Changed; the const getters rebuild them on demand, which is why
 * the caches are mutable. One layout without wrapping and one for the last narrower width are
 * kept, and both are also redone when the font metrics' generation moves on.
 */
#include "platform/ui/Text.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RichText.h"

namespace ui {

void Text::SetText(std::string text) {
    Update(text_, std::move(text));
}
void Text::SetFont(std::string font) {
    Update(font_, std::move(font));
}
void Text::SetFontSize(int size) {
    Update(fontSize_, size);
}
void Text::SetFontStyle(ui::FontStyle style) {
    Update(fontStyle_, style);
}
void Text::SetLineSpacing(float spacing) {
    Update(lineSpacing_, spacing);
}
void Text::SetSupportRichText(bool on) {
    Update(richText_, on);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Update(horizontalOverflow_, mode);
}

void Text::Changed() {
    runsValid_ = false;
    // A negative wrap marks a layout as stale; real layouts store 0 or the positive width they
    // were made for.
    unwrapped_.wrap = -1;
    wrapped_.wrap = -1;
    ++linesVersion_;
    LayoutInputChanged();
}

const std::vector<TextRun>& Text::Runs() const {
    if (!runsValid_) {
        if (richText_) {
            runs_ = ParseRichText(text_);
        } else {
            runs_.clear();
            // An empty text gives no runs, hence no lines and a height of 0.
            if (!text_.empty()) {
                runs_.push_back(TextRun{text_, {}, {}, false, false});
            }
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : Runs()) {
        plain += run.text;
    }
    return plain;
}

engine::Color Text::RunColor(const TextRun& run) const {
    engine::Color own = Color();
    if (!run.color) {
        return own;
    }
    // The alphas multiply: markup at 0.5 in a text at 0.5 is drawn at 0.25.
    return run.color->WithAlpha(run.color->a * own.a);
}

FontSpec Text::Spec() const {
    bool bold = fontStyle_ == ui::FontStyle::Bold || fontStyle_ == ui::FontStyle::BoldAndItalic;
    bool italic = fontStyle_ == ui::FontStyle::Italic || fontStyle_ == ui::FontStyle::BoldAndItalic;
    return FontSpec{font_, fontSize_, bold, italic};
}

void Text::LayOut(LaidOut& into, float wrapWidth) const {
    const Fonts& fonts = Fonts::Current();
    into.lines = LayOutText(Runs(), Spec(), fonts.Metrics(), wrapWidth);
    // Measured at a spacing of 1; PreferredHeight applies lineSpacing_ itself, so it must not be
    // counted here as well.
    into.extent = ExtentOf(into.lines, 1);
    into.wrap = wrapWidth;
    into.fonts = fonts.Generation();
    ++linesVersion_;
}

const Text::LaidOut& Text::Unwrapped() const {
    if (unwrapped_.wrap < 0 || unwrapped_.fonts != Fonts::Current().Generation()) {
        LayOut(unwrapped_, 0);
    }
    return unwrapped_;
}

// Lines that fit unwrapped are the same at any width at least as wide (a wrap only happens past the width), so
// they serve every such width.
const Text::LaidOut& Text::LaidOutAt(float wrapWidth) const {
    const LaidOut& unwrapped = Unwrapped();
    // With an unwrapped width of 120, a wrap width of 200 returns the unwrapped lines and 80 goes
    // on to the wrapped ones.
    if (wrapWidth <= 0 || wrapWidth >= unwrapped.extent.width) {
        return unwrapped;
    }
    // There is a single wrapped slot, so asking for another narrower width overwrites the lines a
    // caller may still hold by reference. Unwrapped() has just refreshed its generation, which
    // makes it the one to compare with.
    if (wrapped_.wrap != wrapWidth || wrapped_.fonts != unwrapped.fonts) {
        LayOut(wrapped_, wrapWidth);
    }
    return wrapped_;
}

const std::vector<TextLine>& Text::Lines(float wrapWidth) const {
    return LaidOutAt(wrapWidth).lines;
}

float Text::PreferredWidth() const {
    return Unwrapped().extent.width;
}

// Wraps at the current width when wrapping is on.
float Text::PreferredHeight() const {
    float width = horizontalOverflow_ == HorizontalWrapMode::Wrap ? Rect().Size().x : 0;
    return LaidOutAt(width).extent.height * lineSpacing_;
}

} // namespace ui
