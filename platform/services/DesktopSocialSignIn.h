#pragma once

#include "platform/services/SocialSignIn.h"

namespace services {

// A desktop has no social SDK: it never initialises, and every sign-in or refresh answers with an error.
class DesktopSocialSignIn : public SocialSignIn {
public:
    static constexpr const char* kNotSupported = "social sign-in is not supported on this desktop";

    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideApp) override;
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override {}
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void RefreshCurrentAccessToken(std::function<void(const SocialLoginResult&)> done) override;
};

} // namespace services
