#pragma once

#include "platform/services/AppleSignIn.h"
#include "platform/services/FakeService.h"

#include <map>
#include <variant>

namespace services {

// A scripted Sign in with Apple. Calls are recorded ("state <user id>", "login name,email"); answers come at the
// next Update, as from the real service: the state of a user id from `states` (NotFound when absent), and
// `nextLogin`, a credential or an error. `stateError`, when set, fails state requests instead.
class FakeAppleSignIn : public AppleSignIn, public FakeService {
public:
    FakeAppleSignIn() { holdResults = true; }

    bool supported = true;
    std::map<std::string, AppleCredentialState> states;
    std::optional<AppleError> stateError;
    std::variant<AppleCredential, AppleError> nextLogin = AppleError{1001, "The user canceled the sign-in."};

    bool IsSupported() const override { return supported; }
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                            std::function<void(const AppleError&)> failed) override;
    void LoginWithAppleId(const AppleLoginOptions& options, std::function<void(const AppleCredential&)> done,
                          std::function<void(const AppleError&)> failed) override;
    void Update() override { DeliverPending(); }
};

} // namespace services
