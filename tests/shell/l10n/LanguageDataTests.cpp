/*
 * Feeds the text of language files to LanguageData and checks which keys and texts come out, how
 * they are trimmed and in what order. The line rules are a table of cases run through one
 * parameterised test. Duplicate keys and the replacing of a whole table have tests of their own.
 */
#include "shell/l10n/LanguageData.h"

#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Copies the table into a vector, so that a comparison covers the order of the entries too.
Entries Read(std::string_view file) {
    shell::LanguageData data(shell::Language::Vietnamese);
    data.SetData(file);
    Entries entries;
    for (const auto& entry : data.GetData()) {
        entries.push_back(entry);
    }
    return entries;
}

struct LineCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* file;
    Entries expected;
};

class LanguageFileLines : public testing::TestWithParam<LineCase> {};

TEST_P(LanguageFileLines, GiveTheTrimmedEntriesInFileOrder) {
    EXPECT_EQ(Read(GetParam().file), GetParam().expected);
}

// The first tab or equals sign splits a line: "a\t=b" splits at the tab and keeps "=b" as its
// text, while "c=\td" splits at the equals sign and the tab is trimmed away. The byte order mark
// is a literal of its own because the "f" of "first" is a hex digit and would be read as part of
// the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageFileLines,
    testing::Values(
        LineCase{"EqualsWithSpaces", "  greeting  =  Xin chào  \n", {{"greeting", "Xin chào"}}},
        LineCase{"SecondEqualsStaysInTheText", "sum=a=b\n", {{"sum", "a=b"}}},
        LineCase{"TabWorksLikeEquals", "tab\tText\twith=more", {{"tab", "Text\twith=more"}}},
        LineCase{"FirstSeparatorWins", "a\t=b\nc=\td", {{"a", "=b"}, {"c", "d"}}},
        LineCase{"LinesWithoutSeparatorOrKeyAreSkipped", "no separator\n = orphan\n\t\n ok = yes", {{"ok", "yes"}}},
        LineCase{"EmptyValueIsKept", "empty=\n", {{"empty", ""}}},
        LineCase{"WindowsAndOldMacLineEnds",
                 "a=1\r\nb=2\n\rc=3\r\n\r\nd=4",
                 {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        LineCase{"StrayCarriageReturnIsTrimmed", "a=1\r\r\nb=2\r", {{"a", "1"}, {"b", "2"}}},
        LineCase{"UnicodeSpacesAreTrimmed", "\xC2\xA0key\xE3\x80\x80=\xE2\x80\x83text\xC2\xA0", {{"key", "text"}}},
        LineCase{"ByteOrderMarkIsNotPartOfTheFirstKey",
                 "\xEF\xBB\xBF"
                 "first=1",
                 {{"first", "1"}}},
        LineCase{"EscapedLineBreakStaysAsWritten", "two=line\\nbreak", {{"two", "line\\nbreak"}}},
        LineCase{"EmptyFile", "", {}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LanguageData, ADuplicateKeyIsLoggedAndSkippedAndTheRestOfTheFileIsStillRead) {
    engine::LogCapture log;
    // Quiet is a global switch: the capture still records the message, and the switch goes back
    // before the expectations.
    engine::Log::SetQuiet(true);
    // The third line's key is trimmed to "a" before the comparison, so it counts as a duplicate,
    // and the first text stays.
    Entries entries = Read("a=first\nb=2\n a =second\nc=3\n");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(entries, (Entries{{"a", "first"}, {"b", "2"}, {"c", "3"}}));
    EXPECT_EQ(log.Count("Error Key: a"), 1u);
}

TEST(LanguageData, NoFileChangesNothingAndANewFileReplacesTheTable) {
    shell::LanguageData data;
    data.SetData("a=1\nb=2");
    // No file at all differs from a new one: nullopt keeps both entries, while "c=3" drops them
    // instead of adding to them.
    data.SetData(std::nullopt);
    EXPECT_EQ(data.GetData().Size(), 2u);
    data.SetData("c=3");
    ASSERT_EQ(data.GetData().Size(), 1u);
    EXPECT_EQ(*data.GetData().Find("c"), "3");
    EXPECT_EQ(data.GetData().Find("a"), nullptr);
}

} // namespace
