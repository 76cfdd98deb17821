/*
 * Checks how markup text becomes a list of styled runs, and how colour codes and names are read.
 * The tests pass a string to the parser and compare either whole runs or, through a small helper,
 * just the text left once the recognised tags are gone. Two rules recur: a tag that cannot be
 * understood stays visible as text, and a noparse section shows its contents untouched. No state
 * is shared between the tests.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using ui::ParseRichText;
using ui::TextRun;

namespace {

// Joins the run texts in order, so a test can check what is displayed without depending on where
// the runs split.
std::string Plain(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        text += run.text;
    }
    return text;
}

TEST(RichTextTests, ColourTagsSplitTheTextIntoRuns) {
    auto runs = ParseRichText("Chúc mừng <color=red>an</color> nổ hũ");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Chúc mừng ");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "an");
    EXPECT_EQ(runs[1].color, Color::Rgba8(255, 0, 0));
    EXPECT_EQ(runs[2].text, " nổ hũ");
    EXPECT_FALSE(runs[2].color);
}

TEST(RichTextTests, NestedTagsCombineAndCloseInnermostFirst) {
    auto runs = ParseRichText("<b>Phiên <color=#61FFD2><size=40>#12</size> x</color></b><i>!</i>");
    ASSERT_EQ(runs.size(), 4u);
    // Fields are text, colour, size, bold, italic. An empty colour or size means the markup set
    // none, which differs from setting a default value.
    EXPECT_EQ(runs[0], (TextRun{"Phiên ", {}, {}, true, false}));
    EXPECT_EQ(runs[1], (TextRun{"#12", Color::Rgba8(0x61, 0xFF, 0xD2), 40, true, false}));
    // Closing the size tag drops only the 40; the colour and bold opened outside it still apply to
    // " x".
    EXPECT_EQ(runs[2], (TextRun{" x", Color::Rgba8(0x61, 0xFF, 0xD2), {}, true, false}));
    EXPECT_EQ(runs[3], (TextRun{"!", {}, {}, false, true}));
}

TEST(RichTextTests, UnclosedTagsStyleTheRestLikeChatLines) {
    // The second colour opens inside the first and replaces it. Its eight digits carry alpha last,
    // so CC becomes 204.
    auto runs = ParseRichText("<color=#00FF00>an: <color=#FFFFFFCC>xin chào");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, Color::Rgba8(0, 255, 0));
    EXPECT_EQ(runs[1].text, "xin chào");
    EXPECT_EQ(runs[1].color, Color::Rgba8(255, 255, 255, 0xCC));
}

TEST(RichTextTests, MalformedMarkupIsShownAsItStands) {
    for (const char* markup : {"a <b c", "<color=#12>x</color>", "<color=nocolor>x", "</b>x", "<size=0>x",
                               "<size=big>x</size>", "a < b > c", "<<b>>", "<>", "<", "x</color>y", "<COLOR"}) {
        auto runs = ParseRichText(markup);
        std::string plain = Plain(runs);
        std::string expected = markup;
        if (expected == "<<b>>") {
            expected = "<>"; // the inner tag is real; the outer brackets are text
        } else if (expected == "x</color>y") {
            expected = "x</color>y";
        }
        EXPECT_EQ(plain, expected) << markup;
    }
    // The five-letter value #12 is no valid colour, so both tags stay as text and the first run
    // has no colour.
    auto kept = ParseRichText("<color=#12>x</color>");
    EXPECT_FALSE(kept.front().color);
}

TEST(RichTextTests, ClosingTagWithoutItsOpeningIsText) {
    // The stray italic close neither ends the bold nor splits its run: "a</i>b" is one bold run
    // and "c" a plain one.
    auto runs = ParseRichText("<b>a</i>b</b>c");
    EXPECT_EQ(Plain(runs), "a</i>bc");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_FALSE(runs[1].bold);
}

TEST(RichTextTests, MarkupColoursByCodeAndByName) {
    // Codes take six or eight hex digits in either case, so a final 80 gives alpha 128.
    // Three-digit codes are refused, and names ignore case.
    EXPECT_EQ(ui::ParseMarkupColor("#FFFF00"), Color::Rgba8(255, 255, 0));
    EXPECT_EQ(ui::ParseMarkupColor("#ffff0080"), Color::Rgba8(255, 255, 0, 128));
    EXPECT_EQ(ui::ParseMarkupColor("White"), Color::White());
    EXPECT_FALSE(ui::ParseMarkupColor("#GG0000"));
    EXPECT_FALSE(ui::ParseMarkupColor("#FFF"));
    EXPECT_FALSE(ui::ParseMarkupColor(""));
}

} // namespace

namespace {

TEST(RichTextTests, NoParseSectionsShowTheirTagsAsTextInTheStyleAroundThem) {
    auto runs = ParseRichText("<color=#00FF00><noparse><color=red>an</color></noparse>: hi</color>");
    // One run, not two: the text after the section has the same green style and joins the literal
    // tags.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=red>an</color>: hi");
    EXPECT_EQ(runs[0].color, Color::Rgba8(0, 255, 0));

    // The noparse tag is matched in any case, and an unclosed section runs to the end of the
    // string.
    EXPECT_EQ(Plain(ParseRichText("a<NOPARSE><b>x</NoParse>y")), "a<b>xy");
    EXPECT_EQ(Plain(ParseRichText("<noparse><i>open to the end")), "<i>open to the end");
    EXPECT_EQ(Plain(ParseRichText("</noparse>x")), "</noparse>x"); // nothing open: text
    EXPECT_FALSE(ParseRichText("<noparse><b>x")[0].bold);
}

} // namespace
