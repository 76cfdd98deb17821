#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// The kinds of short sound effects; the values are stored in authored lists and passed by the games.
enum class SoundType : int32_t {
    Card_Drop = 0,
    ClickButton = 1,
    ShowPopUp = 2,
    HidePopUp = 3,
    Card_Tai_Xiu_Bet = 4,
    SL_Click = 5,
    Stop = 6,
    Card_Raise = 7,
    Card_Start = 8,
    Spin = 9,
    BigWin = 10,
    Card_Exit_Table = 11,
    Card_Join_Table = 12,
    Card_Start_Match = 13,
    Card_Set_Turn = 14,
    Card_Ready = 15,
    Card_Shake = 16,
    Card_Mo_Bat = 17,
    MNP_SPIN_AUTO = 18,
    Congratulations = 19,
    TxCountdown = 20,
    Victory = 21,
};
inline constexpr int kSoundTypeCount = 22;

// The result sounds of the card and slot games.
enum class EffectSoundType : int32_t {
    CardWin = 0,
    CardLose = 1,
    Win_1 = 2,
    Win_2 = 3,
    Win_3 = 4,
    Phom_Win = 5,
    Loose = 6,
    Win_Line = 7,
};
inline constexpr int kEffectSoundTypeCount = 8;

// The member name ("ClickButton"); empty for a value outside the enumeration.
std::string_view SoundTypeName(SoundType type);
std::string_view EffectSoundTypeName(EffectSoundType type);

} // namespace shell
