/*
 * Checks the conversions between UTF-8, UTF-16 units, big-endian UTF-16 bytes and ASCII. One table
 * of well-formed and broken UTF-8 feeds both the unit and the byte conversions, so the two must
 * agree on where replacement characters go. Further tests cover lone surrogates, a round trip of
 * every scalar value, ASCII runs of many lengths and the question-mark rule.
 */
#include "core/util/Utf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// Ill-formed input becomes one U+FFFD per maximal ill-formed part, and the characters around it survive.
const std::vector<Utf8Case> kUtf8Cases = {
    {"empty", "", u""},
    {"ascii", "abc", u"abc"},
    {"vietnamese", "Tài Xỉu", u"T\u00E0i X\u1EC9u"},
    {"outside the BMP", "\xF0\x9F\x8E\xB2", u"\xD83C\xDFB2"},
    {"largest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"stray continuation",
     "a\x80"
     "b",
     u"a\uFFFDb"},
    {"two stray continuations", "\x80\xBF", u"\uFFFD\uFFFD"},
    {"overlong two-byte slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"invalid lead bytes", "\xF5\xFF", u"\uFFFD\uFFFD"},
    {"truncated at the end", "a\xE1\xBB", u"a\uFFFD"},
    {"truncated before ascii", "\xE1\xBBx", u"\uFFFDx"},
    {"truncated before a valid character", "\xF0\x9F\xC3\xA9", u"\uFFFD\u00E9"},
};

TEST(Utf, Utf8ToUtf16ReplacesEachIllFormedPartOnce) {
    for (const Utf8Case& c : kUtf8Cases) {
        EXPECT_EQ(core::Utf8ToUtf16(c.utf8), c.utf16) << c.what;
    }
}

TEST(Utf, Utf16BeBytesMatchTheUnits) {
    for (const Utf8Case& c : kUtf8Cases) {
        // A UTF-8 byte yields at most one UTF-16 unit, even when it is ill-formed, so two bytes
        // per input byte are enough. The filler makes a unit that was counted but not written
        // stand out.
        std::vector<std::uint8_t> bytes(2 * c.utf8.size(), 0xAA);
        const std::size_t units = core::WriteUtf16Be(bytes, c.utf8);
        // Stops here on a wrong count, since the loop below would otherwise index past the
        // expected units.
        ASSERT_EQ(units, c.utf16.size()) << c.what;
        for (std::size_t i = 0; i < units; ++i) {
            EXPECT_EQ((bytes[2 * i] << 8) | bytes[2 * i + 1], c.utf16[i]) << c.what << " unit " << i;
        }
        // Compared with the converted units and not with the input, because ill-formed input comes
        // back as U+FFFD.
        EXPECT_EQ(core::Utf16BeToUtf8(std::span(bytes).first(2 * units)), core::Utf16ToUtf8(c.utf16)) << c.what;
    }
    std::vector<std::uint8_t> tooSmall(3);
    // Two letters need four bytes, one more than the buffer has.
    EXPECT_THROW(core::WriteUtf16Be(tooSmall, "ab"), std::length_error);
}

TEST(Utf, LoneSurrogatesFromTheWireBecomeReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise become part of the escape.
    EXPECT_EQ(core::Utf16ToUtf8(u"a\xD800"
                                u"b"),
              "a\uFFFDb");
    EXPECT_EQ(core::Utf16ToUtf8(u"\xDC00\xD800"), "\uFFFD\uFFFD"); // low before high is no pair
    EXPECT_EQ(core::Utf16ToUtf8(u"x\xDBFF"), "x\uFFFD");           // high surrogate at the end
    // The first high surrogate is followed by another high one, so it is replaced alone and the
    // pair after it still decodes.
    EXPECT_EQ(core::Utf16ToUtf8(u"\xD800\xD83C\xDFB2"), "\uFFFD\xF0\x9F\x8E\xB2");
    const std::vector<std::uint8_t> odd{0x00, 0x41, 0x00}; // a trailing half unit is not read
    EXPECT_EQ(core::Utf16BeToUtf8(odd), "A");
}

// Every scalar value survives the way to the wire and back; the UTF-8 side is the platform's codec.
TEST(Utf, EveryScalarValueRoundTripsThroughUtf16) {
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates are not scalar values and would come back as U+FFFD.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        std::string utf8;
        text::AppendUtf8(utf8, codePoint);
        ASSERT_EQ(core::Utf16ToUtf8(core::Utf8ToUtf16(utf8)), utf8)
            << std::hex << static_cast<std::uint32_t>(codePoint);
    }
}

// The ASCII runs are taken several at a time; texts of every length around that step convert as one at a time.
TEST(Utf, AsciiRunsOfAnyLengthAroundMarkedLettersConvertWhole) {
    for (std::size_t before = 0; before < 20; ++before) {
        for (std::size_t after = 0; after < 20; after += 3) {
            // The middle holds a two-byte and a three-byte letter, so a run must stop at a lead
            // byte and resume after the last continuation byte at shifting offsets.
            const std::string utf8 = std::string(before, 'a') + "\xC3\xA9\xE1\xBB\x89" + std::string(after, 'b');
            const std::u16string utf16 = std::u16string(before, u'a') + u"\u00E9\u1EC9" + std::u16string(after, u'b');
            EXPECT_EQ(core::Utf8ToUtf16(utf8), utf16) << before << " " << after;
            std::vector<std::uint8_t> bytes(2 * utf8.size());
            const std::size_t units = core::WriteUtf16Be(bytes, utf8);
            ASSERT_EQ(units, utf16.size());
            EXPECT_EQ(core::Utf16BeToUtf8(std::span(bytes).first(2 * units)), utf8) << before << " " << after;
            EXPECT_EQ(core::Utf16ToUtf8(utf16), utf8) << before << " " << after;
        }
    }
}

TEST(Utf, AsciiRuleGivesOneQuestionMarkPerCharacter) {
    EXPECT_EQ(core::ToAscii("abc"), "abc");
    EXPECT_EQ(core::ToAscii("Tài Xỉu"), "T?i X?u");
    // Four bytes, or two UTF-16 units, are still one character and give one question mark.
    EXPECT_EQ(core::ToAscii("\xF0\x9F\x8E\xB2!"), "?!");
    EXPECT_EQ(core::ToAscii("a\xC3"), "a?");
    // Here the rule works per byte: 0x7F is the last one kept, and 0x80 and above each turn into a
    // question mark.
    const std::vector<std::uint8_t> bytes{0x61, 0x7F, 0x80, 0xFF, 0x00};
    // The explicit length keeps the final zero byte, at which the string would otherwise end.
    EXPECT_EQ(core::AsciiFromBytes(bytes), std::string("a\x7F??\0", 5));
}

} // namespace
