/*
 * Turns an event id into text for logs by using its numeric value as an index into a name table.
 */
#include "core/services/UiEventId.h"

#include <array>
#include <string_view>

namespace core {
namespace {

// The position is the enumerator's value, so a new enumerator needs its name at the matching
// place.
constexpr std::array<std::string_view, 14> kNames{
    "None",           "ChangeLanguage",         "BackToLogin",        "OpenSignUp",
    "ForgetPass",     "FacebookLogin",          "PlayerNameSearched", "ChangedMoneyValue",
    "StartSpinPoker", "UpdateSafeArea",         "FillEmoji",          "OpenChatPopup",
    "CloseChatPopup", "AcceptInviteAtCardGame",
};

} // namespace

std::string UiEventIdName(UiEventId id) {
    const auto value = static_cast<std::int32_t>(id);
    if (value >= 0 && value < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[value]);
    }
    // A value of 14, for example, gives "UiEventId(14)".
    return "UiEventId(" + std::to_string(value) + ")";
}

} // namespace core
