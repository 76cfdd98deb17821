/*
 * Fixed tables that turn server names and finishing places into the Vietnamese labels shown to
 * players. The string_views returned point at string literals, so callers may keep them.
 */
#include "games/cards/tienlen/TienLenTexts.h"

#include <array>
#include <utility>

namespace cards::tienlen {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSpecialHands = {{
    {"finish_by_3_of_spade_success", "Kết 3 bích"},
    {"finish_by_3_of_spade_fail", "Chặn kết 3 bích"},
    {"freeze", "CÓNG"},
    {"quad_pair", "Tứ quý"},
    {"white_win", "THẮNG TRẮNG"},
    {"3_sequence_pair", "3 đôi thông"},
    {"4_sequence_pair", "4 đôi thông"},
}};

} // namespace

const std::map<std::string, std::string>& InstantWinTexts() {
    // Built on the first call and shared afterwards; the reference stays valid until the program
    // ends.
    static const std::map<std::string, std::string> texts = {
        {"DragonSequence", "Có sảnh rồng"}, {"SixSequencePair", "Có 6 đôi thông"},
        {"FourTriplePair", "Có 4 bộ ba"},   {"TwoQuadPair", "Có 2 tứ quý"},
        {"SameType", "Có 12 lá đồng chất"}, {"FiveSequencePair", "Có 5 đôi thông"},
        {"QuadPair2", "Có tứ quý 2"},       {"SixDoublePair", "Có 6 đôi"},
    };
    return texts;
}

std::string_view SpecialHandText(std::string_view attribute) {
    // Names must match exactly, letter case included. An unknown attribute gives an empty text,
    // not an error.
    for (const auto& [name, text] : kSpecialHands) {
        if (name == attribute) {
            return text;
        }
    }
    return "";
}

std::string_view PlaceText(int place) {
    switch (place) {
    case 1:
        return "NHẤT";
    case 4:
        return "BÉT";
    // Places 2 and 3 end here, and so does any number outside 1 to 4.
    default:
        return "HÒA";
    }
}

} // namespace cards::tienlen
