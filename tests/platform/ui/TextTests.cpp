/*
 * Checks the preferred size, wrapping and run colours of a text component attached to a node. The
 * fixture gives the label zero width, at which text does not wrap, so a test that needs wrapping
 * sets a width first. Measurement goes through the font metrics installed in a shared object,
 * which one test replaces and then restores.
 */
#include "UiFixture.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Text.h"

#include <memory>

using engine::Node;

namespace {

class TextTests : public UiFixture {
protected:
    Node& node = Area(canvas, "Label", {500, 500}, {0, 100});
    ui::Text& text = MakeText();

    ui::Text& MakeText() {
        auto& t = node.AddComponent<ui::Text>();
        t.SetFontSize(20); // 11 wide per code point, 24 tall per line
        return t;
    }
};

TEST_F(TextTests, PreferredSizeCountsCodePointsAndLines) {
    struct Case {
        const char* text;
        float width;
        float height;
    };
    for (Case c : {Case{"", 0, 0}, Case{"abc", 33, 24}, Case{"Đặt cược", 88, 24}, Case{"ab\nabcd", 44, 48},
                   Case{"ab\n", 22, 48}, Case{"<color=red>ab</color>", 22, 24}, Case{"a<size=40>b</size>", 33, 48}}) {
        text.SetText(c.text);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.height) << c.text;
    }
    text.SetSupportRichText(false);
    text.SetText("<b>x</b>");
    // With rich text off the tags are measured as letters: 8 * 11 = 88.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 88);
}

TEST_F(TextTests, WrapsBetweenWordsAtTheRectWidth) {
    node.Rect().SetSizeDelta({60, 100}); // five code points a line
    text.SetText("một hai");
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);
    text.SetText("abcdefghijkl"); // a word wider than the line is broken
    // Twelve letters at five a line break into 5, 5 and 2, so 3 * 24 = 72.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 72);
    text.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 24);
}

TEST_F(TextTests, RunColoursKeepTheTextsAlpha) {
    text.SetText("<color=#FF0000>a</color>b");
    text.SetColor(engine::Color{0, 0, 1, 0.5f});
    const auto& runs = text.Runs();
    ASSERT_EQ(runs.size(), 2u);
    // The tag supplies red, green and blue, while alpha comes from the component, so fading a text
    // also fades its coloured runs.
    EXPECT_EQ(text.RunColor(runs[0]), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text.RunColor(runs[1]), (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(text.PlainText(), "ab");
}

// Gives widths far from the headless 11 per letter, so a swap shows at once. It counts bytes,
// which equals letters only for ASCII text such as "ab".
class WideMetrics : public ui::FontMetrics {
public:
    float Advance(std::string_view utf8, const ui::FontSpec&) const override {
        return 100.0f * static_cast<float>(utf8.size());
    }
    float LineHeight(const ui::FontSpec&) const override { return 10; }
};

TEST_F(TextTests, InstalledMetricsReplaceTheHeadlessOnes) {
    text.SetText("ab");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 22);
    ui::Fonts::Current().SetMetrics(std::make_unique<WideMetrics>());
    // The text is not set again after the swap, so a width kept from the old metrics would show up
    // here as 22.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 200);
    // Null brings the headless metrics back. The metrics are shared, so leaving the replacement in
    // place could change the sizes other tests measure.
    ui::Fonts::Current().SetMetrics(nullptr);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 22);
}

} // namespace
