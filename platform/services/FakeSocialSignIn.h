#pragma once

#include "platform/services/FakeService.h"
#include "platform/services/SocialSignIn.h"

namespace services {

// A scripted social SDK. Calls are recorded ("init", "activate", "login public_profile,email", "logout",
// "refresh"); `supported` is what IsSupported answers; `initSucceeds` decides what Init leaves; `nextLogin` and
// `nextRefresh` are the answers given (a signed-in answer becomes the current token); `onHideApp` keeps the callback so
// a test can cover the game.
class FakeSocialSignIn : public SocialSignIn, public FakeService {
public:
    bool supported = true;
    bool initSucceeds = true;
    SocialLoginResult nextLogin{true, {}, std::nullopt};
    SocialLoginResult nextRefresh{true, {}, std::nullopt};
    std::optional<AccessToken> token;
    std::function<void(bool shown)> onHideApp;
    bool initialized = false;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> hideApp) override;
    void ActivateApp() override { Record("activate"); }
    bool IsLoggedIn() const override { return token.has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override { return token; }
    void RefreshCurrentAccessToken(std::function<void(const SocialLoginResult&)> done) override;

private:
    void Answer(const SocialLoginResult& result, std::function<void(const SocialLoginResult&)> done);
};

} // namespace services
