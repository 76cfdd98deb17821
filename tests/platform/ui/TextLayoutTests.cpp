/*
 * Checks how parsed runs are broken into lines and pieces, and how large the result is. A helper
 * parses the markup and lays it out with one fixed font and the headless metrics, so the expected
 * sizes are simple products of letter counts. A wrap width of 0 means that lines break only at
 * line breaks in the text.
 */
#include "platform/ui/HeadlessFontMetrics.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace {

const ui::HeadlessFontMetrics kMetrics;
const ui::FontSpec kBase{"DejaVuSans", 20, false, false};

std::vector<ui::TextLine> LayOut(const std::string& markup, float wrap) {
    return ui::LayOutText(ui::ParseRichText(markup), kBase, kMetrics, wrap);
}

// Letters are 11 wide and lines 24 tall at size 20 in the headless metrics; a size-40 run is 22 by 48.
TEST(TextLayoutTests, LinesAndTheirExtentFollowBreaksWrapsAndRuns) {
    struct Case {
        const char* markup;
        float wrap;
        int lines;
        float width;
        float height;
    };
    const Case cases[] = {
        {"Xin chào", 0, 1, 88, 24},
        {"Xin chào các bạn", 60, 4, 44, 96},
        {"  leading and trailing  ", 0, 1, 264, 24},
        {"trailing spaces at a wrap   next", 90, 5, 88, 120}, // the spaces at a wrap count nowhere
        {"one\n\ntwo\n", 0, 4, 33, 96},                       // a last line break opens an empty line
        {"Supercalifragilistic", 50, 5, 44, 120},
        {"<size=40>big</size> small <b>bold</b>", 0, 1, 187, 48},
        {"<color=#ff0000>đỏ</color> và <color=#00ff00>xanh lá cây</color> nữa", 80, 3, 77, 72},
        {"", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ui::TextExtent extent = ui::ExtentOf(LayOut(c.markup, c.wrap), 1);
        EXPECT_EQ(extent.lines, c.lines) << c.markup;
        EXPECT_FLOAT_EQ(extent.width, c.width) << c.markup;
        EXPECT_FLOAT_EQ(extent.height, c.height) << c.markup;
    }
    // The second argument scales the line height: 2 * 24 * 1.5 = 72.
    EXPECT_FLOAT_EQ(ui::ExtentOf(LayOut("one\ntwo", 0), 1.5f).height, 72);
}

TEST(TextLayoutTests, WordsOfOneRunShareAPieceAndRunsStartTheirOwn) {
    auto lines = LayOut("ab cd <color=red>ef</color> gh", 0);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pieces = lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    float letter = 0.55f * 20;
    EXPECT_EQ(pieces[0].text, "ab cd");
    EXPECT_FLOAT_EQ(pieces[0].x, 0);
    EXPECT_EQ(pieces[1].text, "ef");
    EXPECT_EQ(pieces[1].run, 1u);
    // The space after "cd" is not in the piece's text but still moves the next piece: six letters,
    // not five.
    EXPECT_FLOAT_EQ(pieces[1].x, 6 * letter);
    EXPECT_EQ(pieces[2].text, "gh"); // the space before it belongs to the run that follows
    EXPECT_FLOAT_EQ(pieces[2].x, 9 * letter);
}

TEST(TextLayoutTests, WrappingDropsTheSpacesAtTheBreakAndSplitsAnOverlongWord) {
    float letter = 0.55f * 20;
    auto lines = LayOut("abc def", 4 * letter);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].text, "def");
    EXPECT_FLOAT_EQ(lines[1].pieces[0].x, 0);
    EXPECT_FLOAT_EQ(lines[0].width, 3 * letter);

    // A word that exactly fills the width stays whole, so seven letters split as 3, 3 and 1.
    auto split = LayOut("abcdefg", 3 * letter);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0].pieces[0].text, "abc");
    EXPECT_EQ(split[2].pieces[0].text, "g");
}

} // namespace
