/*
 * Turns down both kinds of request, but not at once: a request only queues its failure callback,
 * and Update logs and calls the queued ones in order. The success callbacks are dropped unused.
 */
#include "platform/services/AppleSignIn.h"

#include "platform/engine/Log.h"

namespace services {

void DesktopAppleSignIn::GetCredentialState(const std::string& /*userId*/,
                                            std::function<void(AppleCredentialState)> /*done*/,
                                            std::function<void(const AppleError&)> failed) {
    failures_.push_back(std::move(failed));
}

void DesktopAppleSignIn::LoginWithAppleId(const AppleLoginOptions& /*options*/,
                                          std::function<void(const AppleCredential&)> /*done*/,
                                          std::function<void(const AppleError&)> failed) {
    failures_.push_back(std::move(failed));
}

void DesktopAppleSignIn::Update() {
    // The queue is moved out before any callback runs, so one that asks again adds to failures_
    // for the next Update instead of growing the vector being walked.
    auto failures = std::move(failures_);
    failures_.clear();
    for (auto& failed : failures) {
        engine::Log::Warning("AppleSignIn: Sign in with Apple is not supported on this desktop");
        if (failed) {
            failed({AppleError::kNotSupported, "Sign in with Apple is not supported on this desktop"});
        }
    }
}

std::unique_ptr<AppleSignIn> AppleSignIn::MakeDesktop() {
    return std::make_unique<DesktopAppleSignIn>();
}

} // namespace services
