#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextRun.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 text drawn in the node's rectangle. With rich text on, colour, bold, italic and size markup is split
// into runs; markup that does not parse is shown as it stands. Preferred sizes come from the installed font
// metrics (see `Fonts`).
class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const std::string& Font() const { return font_; }
    void SetFont(std::string font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    ui::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(ui::FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    // The text split into styled runs (one run with the whole text when rich text is off).
    const std::vector<TextRun>& Runs() const;
    // The text as shown, without markup.
    std::string PlainText() const;
    // A run's colour as drawn: its markup colour, with this text's alpha, else this text's colour.
    engine::Color RunColor(const TextRun& run) const;
    // The font, size and style of the text itself (runs may set their own on top).
    FontSpec Spec() const;

    // The lines as drawn at a wrap width (0: no wrapping), in the installed font metrics. They are kept on the text
    // until its text, font, size or style, the width or the metrics change; the preferred sizes are theirs.
    const std::vector<TextLine>& Lines(float wrapWidth) const;
    // Changes whenever the lines are laid out again, so that what is drawn from them can be kept until then.
    uint64_t LinesVersion() const { return linesVersion_; }
    // Where the renderer keeps the textures of this text's pieces: a number of its own making, 0 until drawn.
    uint64_t RenderHandle() const { return renderHandle_; }
    void SetRenderHandle(uint64_t handle) const { renderHandle_ = handle; }

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override; // wraps at the current width when wrapping is on

private:
    template <class T> void Update(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            Changed();
        }
    }
    struct LaidOut {
        std::vector<TextLine> lines;
        TextExtent extent;  // at a line spacing of 1
        float wrap = -1;    // the wrap width laid out at; -1 before the first layout
        uint64_t fonts = 0; // the font metrics' generation laid out with
    };

    void Changed();
    const LaidOut& Unwrapped() const;
    const LaidOut& LaidOutAt(float wrapWidth) const;
    void LayOut(LaidOut& into, float wrapWidth) const;

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 30;
    ui::FontStyle fontStyle_ = ui::FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;

    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    mutable LaidOut unwrapped_;
    mutable LaidOut wrapped_;
    mutable uint64_t linesVersion_ = 0;
    mutable uint64_t renderHandle_ = 0;
};

} // namespace ui
