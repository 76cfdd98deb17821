/*
 * Maps both sound enumerations to their member names by position: the enum value is the index into
 * a constant table, and one shared helper does the bounds check.
 */
#include "shell/sound/SoundType.h"

#include <array>

namespace shell {
namespace {

// Entries must stand in the order of the enumerators' values: ClickButton is 1, so its name comes
// second. Swapping two would still compile and give wrong names.
constexpr std::array<std::string_view, kSoundTypeCount> kSoundTypeNames{
    "Card_Drop",
    "ClickButton",
    "ShowPopUp",
    "HidePopUp",
    "Card_Tai_Xiu_Bet",
    "SL_Click",
    "Stop",
    "Card_Raise",
    "Card_Start",
    "Spin",
    "BigWin",
    "Card_Exit_Table",
    "Card_Join_Table",
    "Card_Start_Match",
    "Card_Set_Turn",
    "Card_Ready",
    "Card_Shake",
    "Card_Mo_Bat",
    "MNP_SPIN_AUTO",
    "Congratulations",
    "TxCountdown",
    "Victory",
};

constexpr std::array<std::string_view, kEffectSoundTypeCount> kEffectSoundTypeNames{
    "CardWin", "CardLose", "Win_1", "Win_2", "Win_3", "Phom_Win", "Loose", "Win_Line",
};

// The sign is tested before the cast to size_t; with 22 names, -1 and 22 both give an empty view.
template <size_t N> std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : std::string_view{};
}

} // namespace

std::string_view SoundTypeName(SoundType type) {
    return NameAt(kSoundTypeNames, static_cast<int32_t>(type));
}

std::string_view EffectSoundTypeName(EffectSoundType type) {
    return NameAt(kEffectSoundTypeNames, static_cast<int32_t>(type));
}

} // namespace shell
