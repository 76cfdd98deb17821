/*
 * Turns a panel's enum value into its name by using the value as an index into a constant table,
 * with the number itself as the fallback.
 */
#include "shell/ui/WindowType.h"

#include <array>
#include <string>

namespace shell {
namespace {

// The order must match WindowType: value 6 reads the seventh entry, "MainScreen". A new member
// needs its name at the same position and a larger array size; until then its value comes out as
// digits.
constexpr std::array<std::string_view, 25> kNames = {
    "None",
    "TestingPopup",
    "ShopPopup",
    "GameHistoryPopup",
    "PlayerInfoPopup",
    "EventPopup",
    "MainScreen",
    "SearchPlayerPopup",
    "EquipmentScreen",
    "SkillScreen",
    "RewardStarPopup",
    "DailyBonusPopup",
    "LostInfoWhenLose",
    "ConfirmSellPopup",
    "ChooseManyItemsPopup",
    "ConfirmSalvagePopup",
    "LogPanel",
    "CharInfoDetailPopup",
    "ContinuePopup",
    "StageInfoPopup",
    "SettingPopup",
    "FeedBackPopup",
    "CreditPopup",
    "MailBoxPopup",
    "ShowItemReceivePopup",
};

} // namespace

std::string WindowTypeName(WindowType type) {
    auto value = static_cast<int32_t>(type);
    if (value >= 0 && static_cast<size_t>(value) < kNames.size()) {
        return std::string(kNames[static_cast<size_t>(value)]);
    }
    return std::to_string(value);
}

} // namespace shell
