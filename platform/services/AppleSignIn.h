#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

struct PersonName {
    std::string givenName;
    std::string middleName;
    std::string familyName;
};

// What a sign-in with an Apple ID gives. The identity token and the authorization code are secrets: they go to
// the game server and nowhere else (never to the log).
struct AppleIdCredential {
    std::string userId;
    std::optional<PersonName> fullName; // only at the first sign-in, when asked for
    std::string email;                  // likewise
    std::vector<uint8_t> identityToken;
    std::vector<uint8_t> authorizationCode;
};

enum class AppleCredentialKind { AppleId, Password };

// A sign-in may also answer with a saved password of the keychain; only an Apple ID credential carries fields.
struct AppleCredential {
    AppleCredentialKind kind = AppleCredentialKind::AppleId;
    AppleIdCredential appleId;
};

struct AppleError {
    static constexpr int kNotSupported = 1003; // as the platform's "not handled"
    int code = 0;
    std::string description;
};

struct AppleLoginOptions {
    bool fullName = true;
    bool email = true;
    std::string nonce;
    std::string state;
};

// Sign in with Apple. Answers wait until the next Update, which the screen that signs in calls every frame.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                                    std::function<void(const AppleError&)> failed) = 0;
    virtual void LoginWithAppleId(const AppleLoginOptions& options, std::function<void(const AppleCredential&)> done,
                                  std::function<void(const AppleError&)> failed) = 0;
    virtual void Update() = 0;

    static std::unique_ptr<AppleSignIn> MakeDesktop();
};

// A desktop has no Sign in with Apple: not supported, and every request fails with kNotSupported at the next
// Update.
class DesktopAppleSignIn : public AppleSignIn {
public:
    bool IsSupported() const override { return false; }
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                            std::function<void(const AppleError&)> failed) override;
    void LoginWithAppleId(const AppleLoginOptions& options, std::function<void(const AppleCredential&)> done,
                          std::function<void(const AppleError&)> failed) override;
    void Update() override;

private:
    std::vector<std::function<void(const AppleError&)>> failures_;
};

} // namespace services
