#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every scalar value is written and read back as itself, in as many bytes as UTF-8 gives it.
TEST(Utf8, EveryScalarValueRoundTrips) {
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        std::string utf8;
        text::AppendUtf8(utf8, codePoint);
        ASSERT_EQ(utf8.size(), codePoint < 0x80 ? 1u : codePoint < 0x800 ? 2u : codePoint < 0x10000 ? 3u : 4u);
        std::size_t pos = 0;
        ASSERT_EQ(text::NextCodePoint(utf8, pos), codePoint) << std::hex << static_cast<std::uint32_t>(codePoint);
        ASSERT_EQ(pos, utf8.size());
    }
}

TEST(Utf8, WhatCannotBeWrittenIsWrittenAsTheReplacementCharacter) {
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string utf8;
        text::AppendUtf8(utf8, bad);
        EXPECT_EQ(utf8, "\uFFFD");
    }
}

struct CharactersCase {
    const char* what;
    std::string utf8;
    std::vector<std::string> characters; // as ForEachCodePoint visits them
};

// One rule for everyone who counts or cuts: each maximal ill-formed part is one character.
const std::vector<CharactersCase> kCharacterCases = {
    {"vietnamese", "Tài", {"T", "à", "i"}},
    {"stray continuations", "a\x80\xBF", {"a", "\x80", "\xBF"}},
    {"overlong form", "\xC0\xAF", {"\xC0", "\xAF"}},
    {"encoded surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
    {"truncated before ascii", "\xE1\xBBx", {"\xE1\xBB", "x"}},
    {"truncated at the end", "a\xF0\x9F\x8E", {"a", "\xF0\x9F\x8E"}},
    {"outside the BMP", "\xF0\x9F\x8E\xB2!", {"\xF0\x9F\x8E\xB2", "!"}},
};

TEST(Utf8, CharactersAreCountedAndVisitedByTheDecodersRule) {
    for (const CharactersCase& c : kCharacterCases) {
        std::vector<std::string> visited;
        text::ForEachCodePoint(c.utf8, [&](std::string_view character) { visited.emplace_back(character); });
        EXPECT_EQ(visited, c.characters) << c.what;
        EXPECT_EQ(text::CodePointCount(c.utf8), c.characters.size()) << c.what;
        for (std::size_t count = 0; count <= c.characters.size(); ++count) {
            std::string prefix;
            for (std::size_t i = 0; i < count; ++i) {
                prefix += c.characters[i];
            }
            EXPECT_EQ(text::Prefix(c.utf8, count), prefix) << c.what << " " << count;
        }
        std::string shorter = c.utf8;
        text::PopBack(shorter);
        EXPECT_EQ(shorter, c.utf8.substr(0, c.utf8.size() - c.characters.back().size())) << c.what;
    }
    std::string empty;
    text::PopBack(empty);
    EXPECT_EQ(empty, "");
}

TEST(Utf8, ACutNeverSplitsACharacter) {
    const std::string text = "Tiến"; // "ế" takes three bytes
    EXPECT_EQ(text::CutPoint(text, 100), text.size());
    EXPECT_EQ(text::CutPoint(text, 3), 2u);
    EXPECT_EQ(text::CutPoint(text, 4), 2u);
    EXPECT_EQ(text::CutPoint(text, 5), 5u);
    EXPECT_EQ(text::CutPoint(text, 0), 0u);
    // An ill-formed part is a character of its own: a cut may fall between two of them.
    EXPECT_EQ(text::CutPoint("\x80\x80\x80", 2), 2u);
    EXPECT_EQ(text::CutPoint("a\xE1\xBB", 2), 1u) << "the truncated sequence stays whole";
}

} // namespace
