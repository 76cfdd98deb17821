#include "core/util/GameTextHelper.h"
#include "core/util/CaseMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::CaseMapping;

// Every vowel of the Vietnamese alphabet with each tone (none, huyền, sắc, hỏi, ngã, nặng), and đ.
const std::string kLowerAlphabet = "aàáảãạ ăằắẳẵặ âầấẩẫậ eèéẻẽẹ êềếểễệ iìíỉĩị oòóỏõọ ôồốổỗộ ơờớởỡợ "
                                   "uùúủũụ ưừứửữự yỳýỷỹỵ đ bcdghklmnpqrstvx";
const std::string kUpperAlphabet = "AÀÁẢÃẠ ĂẰẮẲẴẶ ÂẦẤẨẪẬ EÈÉẺẼẸ ÊỀẾỂỄỆ IÌÍỈĨỊ OÒÓỎÕỌ ÔỒỐỔỖỘ ƠỜỚỞỠỢ "
                                   "UÙÚỦŨỤ ƯỪỨỬỮỰ YỲÝỶỸỴ Đ BCDGHKLMNPQRSTVX";

TEST(CaseMappingTests, EveryVietnameseLetterMapsBothWays) {
    EXPECT_EQ(CaseMapping::ToUpper(kLowerAlphabet), kUpperAlphabet);
    EXPECT_EQ(CaseMapping::ToLower(kUpperAlphabet), kLowerAlphabet);
}

TEST(CaseMappingTests, OtherCharactersAndBrokenBytesStayReadable) {
    EXPECT_EQ(CaseMapping::ToUpper("1,000 vàng! ×÷ 😀 ß"), "1,000 VÀNG! ×÷ 😀 ß");
    EXPECT_EQ(CaseMapping::ToUpper(std::string("a\xC3")), "A\xEF\xBF\xBD");
}

TEST(CaseMappingTests, TitleCaseFollowsTheCultureRule) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"tiến lên miền nam", "Tiến Lên Miền Nam"},
        {"đặng THỊ hƯơNg", "Đặng THỊ Hương"}, // a word without lower case is an acronym and stays
        {"ỨNG dụng", "ỨNG Dụng"},
        {"xì-dách, bầu/cua", "Xì-Dách, Bầu/Cua"},
        {"  hai  khoảng  ", "  Hai  Khoảng  "},
        {"les naufragés d'ythaq", "Les Naufragés D'ythaq"},
        {"2nd vòng", "2Nd Vòng"},
        {"a", "A"},
        {"", ""},
        {"u\xCC\x9B\xCC\x81ng", "U\xCC\x9B\xCC\x81ng"}, // combining marks stay inside the word
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::GameTextHelper::ToTitleCase(text), expected) << text;
    }
}

} // namespace
