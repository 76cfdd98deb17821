/*
 * Records each request at once and queues its scripted answer through Respond, for Update to
 * deliver. What the answer will be is copied when the request is made, so a test that changes the
 * script afterwards affects later requests only.
 */
#include "platform/services/FakeAppleSignIn.h"

namespace services {

void FakeAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                                         std::function<void(const AppleError&)> failed) {
    Record("state " + userId);
    auto it = states.find(userId);
    AppleCredentialState state = it == states.end() ? AppleCredentialState::NotFound : it->second;
    Respond([state, error = stateError, done = std::move(done), failed = std::move(failed)] {
        if (error) {
            if (failed) {
                failed(*error);
            }
        } else if (done) {
            done(state);
        }
    });
}

void FakeAppleSignIn::LoginWithAppleId(const AppleLoginOptions& options,
                                       std::function<void(const AppleCredential&)> done,
                                       std::function<void(const AppleError&)> failed) {
    // Both scopes give "name,email" and email alone gives "email", without a comma; with neither,
    // the record is "login " with its trailing space.
    std::string scopes = options.fullName ? "name" : "";
    if (options.email) {
        scopes += scopes.empty() ? "email" : ",email";
    }
    Record("login " + scopes);
    Respond([answer = nextLogin, done = std::move(done), failed = std::move(failed)] {
        // Exactly one of the two callbacks is chosen, by what the variant holds; an empty one is
        // skipped.
        if (const auto* credential = std::get_if<AppleCredential>(&answer)) {
            if (done) {
                done(*credential);
            }
        } else if (failed) {
            failed(std::get<AppleError>(answer));
        }
    });
}

} // namespace services
