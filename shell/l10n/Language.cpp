/*
 * Turns a Language value into its name and a system locale code into a Language, by way of two
 * constant tables. The name table is indexed by the enum's number, so both name functions rest on
 * one range check. The code table is searched by its two-letter text after the input has been cut
 * and lowercased. Nothing here fails loudly: a bad value gives an empty name and a strange code
 * gives Unknown.
 */
#include "shell/l10n/Language.h"

#include <array>
#include <string>
#include <utility>

namespace shell {
namespace {

// The position is the enum value, so the order must match Language exactly: Vietnamese = 39 reads
// kNames[39]. A new member needs its name here at the same index and the array size raised with
// it.
constexpr std::array<std::string_view, 44> kNames{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Malaysia",
};

// ISO 639-1 codes (and the older ones some systems still report) of the languages the platform names.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},    {"ms", Language::Malaysia},
};

} // namespace

bool IsLanguageValue(int32_t value) {
    // The sign is tested before the cast, since a negative number would turn into a huge size_t. 0
    // to 43 pass; -1 and 44 do not.
    return value >= 0 && static_cast<size_t>(value) < kNames.size();
}

std::string_view LanguageName(Language language) {
    auto value = static_cast<int32_t>(language);
    return IsLanguageValue(value) ? kNames[static_cast<size_t>(value)] : std::string_view{};
}

Language LanguageOfSystemCode(std::string_view code) {
    // Keeps what stands before the first region, encoding or modifier mark: "pt_BR.UTF-8" becomes
    // "pt". Without a mark, find_first_of gives npos and substr keeps the whole code.
    code = code.substr(0, code.find_first_of("_.@-"));
    std::string lower;
    for (char c : code) {
        // Lowers ASCII letters by hand, so the result does not depend on the process locale.
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Compares whole codes, not prefixes, so "fil" does not match "fi" and ends as Unknown, as
    // does an empty code.
    for (const auto& [iso, language] : kCodes) {
        if (iso == lower) {
            return language;
        }
    }
    return Language::Unknown;
}

} // namespace shell
