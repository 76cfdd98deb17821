#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lobby {

// The account the login form fills itself with: preference "REMEMBER_ACCOUNT" (1: remembered) and the
// password under "Pass" in the platform's protected credential store. The password never goes anywhere else:
// not to the preferences, not to the log. Where no protected store is reachable the account stays remembered
// without its password, and the player types it again. Main thread.
class RememberedAccount {
public:
    RememberedAccount() = delete;

    static constexpr std::string_view kRememberKey = "REMEMBER_ACCOUNT";
    static constexpr std::string_view kPasswordKey = "Pass";

    static bool IsRemembered();
    // "REMEMBER_ACCOUNT" = 1 and the password kept; false when the store could not keep it (and then holds no
    // older one either).
    static bool Remember(std::string_view password);
    // "REMEMBER_ACCOUNT" = 0 and the kept password removed.
    static void Forget();
    // The kept password; none when there is none or the store cannot be reached.
    static std::optional<std::string> Password();
    // Replaces the kept password, as after a password change; false as for Remember.
    static bool ReplacePassword(std::string_view password);
};

} // namespace lobby
