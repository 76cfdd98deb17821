/*
 * Plays a social SDK from scripted results, with login and refresh sharing Answer, which updates
 * the token and then tells the caller.
 */
#include "platform/services/FakeSocialSignIn.h"

namespace services {

void FakeSocialSignIn::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> hideApp) {
    Record("init");
    onHideApp = std::move(hideApp);
    Respond([this, onInitComplete = std::move(onInitComplete)] {
        // Read when the result is delivered, not when Init is called: with held results a test can
        // still change initSucceeds in between.
        initialized = initSucceeds;
        if (onInitComplete) {
            onInitComplete();
        }
    });
}

void FakeSocialSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const SocialLoginResult&)> done) {
    std::string call = "login ";
    for (size_t i = 0; i < permissions.size(); ++i) {
        // Two permissions a and b are recorded as "login a,b"; an empty list leaves "login ".
        call += (i ? "," : "") + permissions[i];
    }
    Record(call);
    Answer(nextLogin, std::move(done));
}

void FakeSocialSignIn::LogOut() {
    Record("logout");
    token.reset();
}

void FakeSocialSignIn::RefreshCurrentAccessToken(std::function<void(const SocialLoginResult&)> done) {
    Record("refresh");
    Answer(nextRefresh, std::move(done));
}

void FakeSocialSignIn::Answer(const SocialLoginResult& result, std::function<void(const SocialLoginResult&)> done) {
    Respond([this, result, done = std::move(done)] {
        // The token is set before the callback, which therefore already sees IsLoggedIn as true;
        // an answer that is not logged in leaves an earlier token in place.
        if (result.LoggedIn()) {
            token = result.accessToken;
        }
        if (done) {
            done(result);
        }
    });
}

} // namespace services
