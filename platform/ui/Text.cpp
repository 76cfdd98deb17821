#include "platform/ui/Text.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasure.h"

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
    measured_ = false;
    wrappedFor_ = -1;
}

const std::vector<TextRun>& Text::Runs() const {
    if (!runsValid_) {
        if (richText_) {
            runs_ = ParseRichText(text_);
        } else {
            runs_.clear();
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
    return run.color->WithAlpha(run.color->a * own.a);
}

namespace {
FontSpec SpecOf(const std::string& font, int size, ui::FontStyle style) {
    bool bold = style == ui::FontStyle::Bold || style == ui::FontStyle::BoldAndItalic;
    bool italic = style == ui::FontStyle::Italic || style == ui::FontStyle::BoldAndItalic;
    return FontSpec{font, size, bold, italic};
}
} // namespace

void Text::Measure() const {
    const Fonts& fonts = Fonts::Current();
    if (measured_ && measuredFonts_ == fonts.Generation()) {
        return;
    }
    TextExtent extent = MeasureText(Runs(), SpecOf(font_, fontSize_, fontStyle_), fonts.Metrics(), 0, lineSpacing_);
    preferredWidth_ = extent.width;
    unwrappedHeight_ = extent.height;
    wrappedFor_ = -1;
    measuredFonts_ = fonts.Generation();
    measured_ = true;
}

float Text::PreferredWidth() const {
    Measure();
    return preferredWidth_;
}

float Text::PreferredHeight() const {
    Measure();
    float width = Rect().Size().x;
    if (horizontalOverflow_ != HorizontalWrapMode::Wrap || width <= 0 || width >= preferredWidth_) {
        return unwrappedHeight_;
    }
    if (wrappedFor_ != width) {
        const Fonts& fonts = Fonts::Current();
        wrappedHeight_ =
            MeasureText(Runs(), SpecOf(font_, fontSize_, fontStyle_), fonts.Metrics(), width, lineSpacing_).height;
        wrappedFor_ = width;
    }
    return wrappedHeight_;
}

} // namespace ui
