/*
 * Checks three helpers that turn raw system strings into short texts: a system name out of
 * os-release text, a language code out of a locale, and one clean line out of arbitrary bytes.
 * Each test passes strings in and compares what comes back, so the tests share no state and need
 * no order.
 */
#include "platform/store/SystemTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SystemTextsTests, OsReleaseNameReadsShellQuoting) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // An empty PRETTY_NAME counts as missing; NAME then stands in, joined with VERSION if there is
    // one. A value that is only an opening quote keeps that quote.
    const std::vector<Case> cases = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Arch \"Linux\"'\n", "Arch \"Linux\""},
        {"PRETTY_NAME=\"Say \\\"hi\\\" \\$HOME\"\n", "Say \"hi\" $HOME"},
        {"PRETTY_NAME=Fedora\\ Linux\n", "Fedora Linux"},
        {"# PRETTY_NAME=\"commented\"\nNAME=Alpine\nVERSION=\"3.19\"\n", "Alpine 3.19"},
        {"PRETTY_NAME=\"\"\nNAME=Void\r\n", "Void"},
        {"garbage without separator\n=\nPRETTY_NAME=\"", "\""},
        {"", ""},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(store::OsReleaseName(item.text), item.expected) << item.text;
    }
}

TEST(SystemTextsTests, LanguageOfLocaleTakesTheLanguageCode) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    // The code ends at the first separator and is lower-cased; one with a digit in it, such as e1,
    // falls back to en.
    const std::vector<Case> cases = {
        {"vi_VN.UTF-8", "vi"},   {"en_US", "en"},        {"fr", "fr"},    {"DE_de", "de"},
        {"fil_PH.UTF-8", "fil"}, {"zh_CN@pinyin", "zh"}, {"pt-BR", "pt"}, {"C", "en"},
        {"C.UTF-8", "en"},       {"POSIX", "en"},        {"", "en"},      {"e1_XX", "en"},
        {"../../x", "en"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(store::LanguageOfLocale(item.locale), item.expected) << item.locale;
    }
}

TEST(SystemTextsTests, CleanSystemTextIsSafeForAHeader) {
    EXPECT_EQ(store::CleanSystemText("  Debian\r\nX-Injected: yes\t "), "Debian X-Injected: yes");
    // The length 5 carries the text past its zero byte, and the split literal keeps c from being
    // read as another hex digit of \x7f.
    EXPECT_EQ(store::CleanSystemText(std::string("a\0b\x7f"
                                                 "c",
                                                 5)),
              "a b c");
    EXPECT_EQ(store::CleanSystemText("\n\t"), "");
    // "ế" is three bytes; a cut inside it drops the whole character.
    EXPECT_EQ(store::CleanSystemText("Tiến", 3), "Ti");
    EXPECT_EQ(store::CleanSystemText("Tiến", 5), "Tiế");
    // The cut leaves "ab " and the space at its end is trimmed afterwards.
    EXPECT_EQ(store::CleanSystemText("ab cd", 3), "ab");
}

} // namespace
