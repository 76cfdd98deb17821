/*
 * Checks how render::LayOutText breaks parsed rich text into lines of positioned pieces. One test
 * runs a table of markups through both the layout and ui::MeasureText and wants the same line
 * count, width and height; the others pin exact piece texts and x positions. Both sides get the
 * same runs, base font and metrics, so a mismatch points at the breaking rules.
 */
#include "platform/render/TextLayout.h"
#include "platform/ui/HeadlessFontMetrics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const ui::HeadlessFontMetrics kMetrics;
const ui::FontSpec kBase{"DejaVuSans", 20, false, false};

std::vector<render::TextLine> LayOut(const std::string& markup, float wrap) {
    return render::LayOutText(ui::ParseRichText(markup), kBase, kMetrics, wrap);
}

// The lines drawn are as wide and as tall as the text measures: layout fitters and the picture agree.
TEST(TextLayoutTests, LinesAddUpToTheMeasuredSize) {
    const std::pair<const char*, float> cases[] = {
        {"Xin chào", 0},
        {"Xin chào các bạn", 60},
        {"  leading and trailing  ", 0},
        {"trailing spaces at a wrap   next", 90},
        {"one\n\ntwo\n", 0},
        {"Supercalifragilistic", 50},
        {"<size=40>big</size> small <b>bold</b>", 0},
        {"<color=#ff0000>đỏ</color> và <color=#00ff00>xanh lá cây</color> nữa", 80},
        {"", 0},
    };
    for (auto [markup, wrap] : cases) {
        auto runs = ui::ParseRichText(markup);
        ui::TextExtent measured = ui::MeasureText(runs, kBase, kMetrics, wrap, 1);
        auto lines = render::LayOutText(runs, kBase, kMetrics, wrap);
        float width = 0;
        float height = 0;
        for (const auto& line : lines) {
            // The text is as wide as its widest line and as tall as its lines stacked, which is
            // how the two results become comparable.
            width = std::max(width, line.width);
            height += line.height;
        }
        EXPECT_EQ(static_cast<int>(lines.size()), measured.lines) << markup;
        EXPECT_FLOAT_EQ(width, measured.width) << markup;
        EXPECT_FLOAT_EQ(height, measured.height) << markup;
    }
}

TEST(TextLayoutTests, WordsOfOneRunShareAPieceAndRunsStartTheirOwn) {
    auto lines = LayOut("ab cd <color=red>ef</color> gh", 0);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pieces = lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    // A character is 0.55 of the font size wide, so 11 units at size 20. "ef" starts after six
    // characters at 66, "gh" after nine at 99.
    float letter = 0.55f * 20;
    EXPECT_EQ(pieces[0].text, "ab cd");
    EXPECT_FLOAT_EQ(pieces[0].x, 0);
    EXPECT_EQ(pieces[1].text, "ef");
    EXPECT_EQ(pieces[1].run, 1u);
    EXPECT_FLOAT_EQ(pieces[1].x, 6 * letter);
    EXPECT_EQ(pieces[2].text, "gh"); // the space before it belongs to the run that follows
    EXPECT_FLOAT_EQ(pieces[2].x, 9 * letter);
}

TEST(TextLayoutTests, WrappingDropsTheSpacesAtTheBreakAndSplitsAnOverlongWord) {
    float letter = 0.55f * 20;
    // The wrap is 44 units. "abc" takes 33 and "def" no longer fits, and the space between them
    // counts in neither line.
    auto lines = LayOut("abc def", 4 * letter);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].text, "def");
    EXPECT_FLOAT_EQ(lines[1].pieces[0].x, 0);
    EXPECT_FLOAT_EQ(lines[0].width, 3 * letter);

    // With room for three letters, seven without a space become "abc", "def" and "g".
    auto split = LayOut("abcdefg", 3 * letter);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0].pieces[0].text, "abc");
    EXPECT_EQ(split[2].pieces[0].text, "g");
}

} // namespace
