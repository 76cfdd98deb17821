/*
 * Answers before the call returns, with no later update to wait for. Login and refresh share one
 * helper that logs the reason and passes it on as the result's error.
 */
#include "platform/services/DesktopSocialSignIn.h"

#include "platform/engine/Log.h"

namespace services {
namespace {
// Only the error is filled in, the rest of the result keeps its defaults; an empty callback still
// leaves the warning in the log.
void AnswerNotSupported(const std::function<void(const SocialLoginResult&)>& done) {
    engine::Log::Warning(std::string("SocialSignIn: ") + DesktopSocialSignIn::kNotSupported);
    if (done) {
        SocialLoginResult result;
        result.error = DesktopSocialSignIn::kNotSupported;
        done(result);
    }
}
} // namespace

void DesktopSocialSignIn::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> /*onHideApp*/) {
    engine::Log::Info(std::string("SocialSignIn: ") + kNotSupported);
    // Completion is reported although IsInitialized stays false, so a caller waiting for it can go
    // on.
    if (onInitComplete) {
        onInitComplete();
    }
}

void DesktopSocialSignIn::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                   std::function<void(const SocialLoginResult&)> done) {
    AnswerNotSupported(done);
}

void DesktopSocialSignIn::RefreshCurrentAccessToken(std::function<void(const SocialLoginResult&)> done) {
    AnswerNotSupported(done);
}

std::unique_ptr<SocialSignIn> SocialSignIn::MakeDesktop() {
    return std::make_unique<DesktopSocialSignIn>();
}

} // namespace services
