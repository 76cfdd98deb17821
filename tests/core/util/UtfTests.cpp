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
        std::vector<std::uint8_t> bytes(2 * c.utf8.size(), 0xAA);
        const std::size_t units = core::WriteUtf16Be(bytes, c.utf8);
        ASSERT_EQ(units, c.utf16.size()) << c.what;
        for (std::size_t i = 0; i < units; ++i) {
            EXPECT_EQ((bytes[2 * i] << 8) | bytes[2 * i + 1], c.utf16[i]) << c.what << " unit " << i;
        }
        EXPECT_EQ(core::Utf16BeToUtf8(std::span(bytes).first(2 * units)), core::Utf16ToUtf8(c.utf16)) << c.what;
    }
    std::vector<std::uint8_t> tooSmall(3);
    EXPECT_THROW(core::WriteUtf16Be(tooSmall, "ab"), std::length_error);
}

TEST(Utf, LoneSurrogatesFromTheWireBecomeReplacementCharacters) {
    EXPECT_EQ(core::Utf16ToUtf8(u"a\xD800"
                                u"b"),
              "a\uFFFDb");
    EXPECT_EQ(core::Utf16ToUtf8(u"\xDC00\xD800"), "\uFFFD\uFFFD"); // low before high is no pair
    EXPECT_EQ(core::Utf16ToUtf8(u"x\xDBFF"), "x\uFFFD");           // high surrogate at the end
    EXPECT_EQ(core::Utf16ToUtf8(u"\xD800\xD83C\xDFB2"), "\uFFFD\xF0\x9F\x8E\xB2");
    const std::vector<std::uint8_t> odd{0x00, 0x41, 0x00}; // a trailing half unit is not read
    EXPECT_EQ(core::Utf16BeToUtf8(odd), "A");
}

TEST(Utf, EveryScalarValueRoundTrips) {
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        std::string utf8;
        core::AppendUtf8(utf8, codePoint);
        std::size_t pos = 0;
        ASSERT_EQ(core::NextCodePoint(utf8, pos), codePoint);
        ASSERT_EQ(pos, utf8.size());
        ASSERT_EQ(core::Utf16ToUtf8(core::Utf8ToUtf16(utf8)), utf8)
            << std::hex << static_cast<std::uint32_t>(codePoint);
    }
}

TEST(Utf, AsciiRuleGivesOneQuestionMarkPerCharacter) {
    EXPECT_EQ(core::ToAscii("abc"), "abc");
    EXPECT_EQ(core::ToAscii("Tài Xỉu"), "T?i X?u");
    EXPECT_EQ(core::ToAscii("\xF0\x9F\x8E\xB2!"), "?!");
    EXPECT_EQ(core::ToAscii("a\xC3"), "a?");
    const std::vector<std::uint8_t> bytes{0x61, 0x7F, 0x80, 0xFF, 0x00};
    EXPECT_EQ(core::AsciiFromBytes(bytes), std::string("a\x7F??\0", 5));
}

} // namespace
