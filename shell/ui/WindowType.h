#pragma once

#include <cstdint>
#include <string>

namespace shell {

// The panels of the lobby's panel stack. A member's name is also the name of the panel's resource under "UI/".
enum class WindowType : int32_t {
    None = 0,
    TestingPopup = 1,
    ShopPopup = 2,
    GameHistoryPopup = 3,
    PlayerInfoPopup = 4,
    EventPopup = 5,
    MainScreen = 6,
    SearchPlayerPopup = 7,
    EquipmentScreen = 8,
    SkillScreen = 9,
    RewardStarPopup = 10,
    DailyBonusPopup = 11,
    LostInfoWhenLose = 12,
    ConfirmSellPopup = 13,
    ChooseManyItemsPopup = 14,
    ConfirmSalvagePopup = 15,
    LogPanel = 16,
    CharInfoDetailPopup = 17,
    ContinuePopup = 18,
    StageInfoPopup = 19,
    SettingPopup = 20,
    FeedBackPopup = 21,
    CreditPopup = 22,
    MailBoxPopup = 23,
    ShowItemReceivePopup = 24,
};

// The member's name ("MainScreen"); the decimal value for a number that names no member.
std::string WindowTypeName(WindowType type);

} // namespace shell
