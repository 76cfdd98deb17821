#pragma once

#include <cstdint>
#include <string>

namespace core {

// The user-interface signals that screens which do not know each other exchange through the EventDispatcher.
// The values are fixed.
enum class UiEventId : std::int32_t {
    None = 0,
    ChangeLanguage = 1,
    BackToLogin = 2,
    OpenSignUp = 3,
    ForgetPass = 4,
    FacebookLogin = 5,
    PlayerNameSearched = 6,
    ChangedMoneyValue = 7,
    StartSpinPoker = 8,
    UpdateSafeArea = 9,
    FillEmoji = 10,
    OpenChatPopup = 11,
    CloseChatPopup = 12,
    AcceptInviteAtCardGame = 13,
};

// The enumerator's name, or the number for a value outside the list; for log lines.
std::string UiEventIdName(UiEventId id);

} // namespace core
