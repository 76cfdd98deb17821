#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// Values 0 to 42 follow the platform's system-language codes; a language's name (its member name, such as
// "Vietnamese") names its table and its localised pictures.
enum class Language : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Malaysia = 43,
};

// The member name; empty for a value outside the enumeration.
std::string_view LanguageName(Language language);
bool IsLanguageValue(int32_t value);

// The language of an ISO 639 code as the system reports it ("vi", "en", "zh", "pt_BR.UTF-8"); Unknown for a
// code this enumeration has no member for.
Language LanguageOfSystemCode(std::string_view code);

} // namespace shell
