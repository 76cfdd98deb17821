#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AccessToken {
    std::string token; // a secret: never logged or stored in the clear
    std::string userId;
};

// The answer to a sign-in or a token refresh: cancelled by the player, failed with an error text, or signed in
// with an access token.
struct SocialLoginResult {
    bool cancelled = false;
    std::string error;
    std::optional<AccessToken> accessToken;

    bool LoggedIn() const { return !cancelled && error.empty() && accessToken.has_value(); }
};

// The social network's sign-in SDK, as the sign-in popup and the sharing panel use it.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    // Whether this platform has the SDK at all; where not, the sign-in screens offer no social road.
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs when initialisation ended (look at IsInitialized for how); `onHideApp` runs with
    // false when the SDK covers the game and with true when the game shows again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideApp) = 0;
    // Tells the SDK the app is in front (after it was initialised).
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void RefreshCurrentAccessToken(std::function<void(const SocialLoginResult&)> done) = 0;

    static std::unique_ptr<SocialSignIn> MakeDesktop();
};

} // namespace services
