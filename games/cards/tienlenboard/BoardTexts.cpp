/*
 * Turns a special hand's attribute and a seat's money into board labels; the text from
 * SpecialHandText can serve as the prefix of ResultText.
 */
#include "games/cards/tienlenboard/BoardTexts.h"

#include <array>
#include <utility>

namespace cards::tienlenboard {

// The views point at string literals, so a caller may keep them without copying.
std::string_view SpecialHandText(std::string_view attribute) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTexts = {{
        {"finish_by_3_of_spade_success", "Kết 3 bích"},
        {"finish_by_3_of_spade_block", "Chặn kết 3 bích"},
        {"freeze", "CÓNG"},
        {"quad_pair", "Tứ quý"},
        {"white_win", "THẮNG TRẮNG"},
        {"3_sequence_pair", "3 đôi thông"},
        {"4_sequence_pair", "4 đôi thông"},
    }};
    for (const auto& [key, text] : kTexts) {
        if (key == attribute) {
            return text;
        }
    }
    return "";
}

std::string ResultText(std::int64_t money, std::string_view prefix) {
    std::string label;
    if (!prefix.empty()) {
        label = std::string(prefix) + "\n";
    } else {
        label = money > 0 ? "Thắng\n" : money < 0 ? "Thua\n" : "Hòa\n";
    }
    // std::to_string writes the minus itself, so only a gain needs a sign added: prefix "CÓNG"
    // with -5000 gives "CÓNG\n-5000", and zero stays "0".
    return label + (money > 0 ? "+" : "") + std::to_string(money);
}

} // namespace cards::tienlenboard
