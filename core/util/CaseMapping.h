#pragma once

#include <string>
#include <string_view>

namespace core {

// Letter case of the client's texts without a locale library: ASCII and every letter of the Vietnamese
// alphabet with all its tone marks (the Latin-1 letters, Ă Đ Ĩ Ũ Ơ Ư and the block from Ạ to Ỹ), upper and
// lower. Other characters are left as they are. Text is UTF-8; ill-formed bytes come out as U+FFFD.
class CaseMapping {
public:
    CaseMapping() = delete;

    static char32_t ToUpper(char32_t letter);
    static char32_t ToLower(char32_t letter);
    static bool IsUpper(char32_t letter) { return ToLower(letter) != letter; }
    static bool IsLower(char32_t letter) { return ToUpper(letter) != letter; }

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

    // The culture rule of title case: the first letter of each word upper and the rest lower, except that a word
    // without any lower-case letter is taken for an acronym and left as it is ("WAR and peace" gives "WAR And
    // Peace"). A word is a run of letters, digits, combining marks and characters this table does not know; an
    // apostrophe inside a word belongs to it ("d'ythaq" gives "D'ythaq"); spaces, punctuation and symbols end it.
    static std::string ToTitleCase(std::string_view text);
};

} // namespace core
