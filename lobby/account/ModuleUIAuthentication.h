#pragma once

#include "core/session/LoginType.h"
#include "lobby/account/AuthenType.h"
#include "lobby/account/SignInCommands.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/WebView.h"
#include "shell/scenes/SignInPopup.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class IncomingMessage;
}
namespace services {
class AppleSignIn;
struct AppleCredential;
struct SocialLoginResult;
enum class AppleCredentialState;
} // namespace services
namespace tween {
class TweenAnimation;
}

namespace lobby {

class LoginUIControl;
class SignUpUIControl;

// The sign-in popup of the start scene, shown when the loading bar is full. It offers the roads to a session
// (account and password, quick play on this device, social sign-in, Sign in with Apple, and registration followed
// by an account sign-in) and the forgot-password page. Every road opens the game-server connection when it is not
// open, sends one login command, and on the reply records the player in SessionState and loads the Loading scene.
// A refused sign-in leaves the popup as it was, ready for another try.
//
// The roads run as step sequences in three slots: 0 registration, 1 login or quick play, 2 the Apple
// continuation; starting one in a slot stops the one running there.
class ModuleUIAuthentication : public shell::SignInPopup {
public:
    static constexpr std::string_view kAppleUserIdKey = "AppleUserId";
    static constexpr std::string_view kAppleFullNameKey = "AppleUserFullName";
    static constexpr std::string_view kAppleEmailKey = "AppleUserEmail";
    static constexpr std::string_view kAppleIdExpired = "Apple User ID is invalid or expired. Please try login again";
    // Shown when a login reply cannot be read or no reply came in time.
    static constexpr std::string_view kUnreadableReply = "Đăng nhập không thành công. Vui lòng thử lại!";
    static constexpr std::string_view kPageRefused = "Không mở được trang này.";

    AuthenType authenType = AuthenType::Login;
    engine::Ref<LoginUIControl> loginUIControl;
    engine::Ref<SignUpUIControl> signUpUIControl;
    // The forgot-password panel; its own tween shows and hides it.
    engine::Ref<engine::Node> forgetPassPanel;
    // The popup's entry tween, and the quick-play button's tween on the button's own object.
    engine::Ref<tween::TweenAnimation> gatePosAnim;
    engine::Ref<tween::TweenAnimation> quickPlayBtn;
    // Only where the platform has Sign in with Apple; made on the first frame.
    services::AppleSignIn* appleAuthManager = nullptr;

    std::string appleUserId;
    std::string appleFullName;
    std::string appleEmail;
    std::string appleAuthCode; // Base64 of the authorisation code: a secret, never logged
    std::string socialToken;   // the social SDK's access token: a secret, never logged

    ~ModuleUIAuthentication() override;

    // The login form alone, its board coming in, then the quick-play button.
    void Show() override;
    // Moves from the form shown to `target`: SignUp, Login or ForgotPassword.
    void OpenGuiElement(AuthenType target);

    void ProcessLoginAccount(const std::string& user, const std::string& pass, bool remember);
    void ProcessSignUp(const std::string& user, const std::string& pass);
    void ProcessFacebookLogin();
    void ProcessAppleLogin();
    void OnClickQuickPlay();
    void OnClickCloseForgetPass();

    void StartLogin(core::LoginType type, std::string user, std::string pass, bool remember);
    void StartSignUp(std::string user, std::string pass);

    // The web page of the forgot-password panel while it is open.
    services::WebPage* ForgetPassWebView() const { return forgetPassWebView_.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    enum Slot { kSignUpSlot = 0, kLoginSlot = 1, kAppleSlot = 2 };
    void StartSequence(Slot slot, engine::Routine routine);

    engine::Routine CrProcessLogin(core::LoginType type, std::string user, std::string pass, bool remember);
    engine::Routine CrProcessQuickPlay();
    engine::Routine CrProcessSignUp(std::string user, std::string pass);
    // Opens the connection when it is not open, and ends once it is. A refused attempt keeps it waiting.
    engine::Routine ConnectionStep();
    // Whether there is a client whose socket is open, to send on.
    static bool CanSend();

    void OnLoginReply(core::IncomingMessage& reply, const std::string& user, const std::string& pass, bool remember);
    void OnQuickPlayReply(core::IncomingMessage& reply);
    // The reply's fields; none, with the player told and the busy overlay off, when it cannot be read.
    std::optional<LoginReply> ReadLoginReply(core::IncomingMessage& reply);
    // The steps both replies end with: the session's identity, then the Loading scene.
    void EnterSession(const LoginReply& read);
    void OnRequestFailed(int status);

    void OnFacebookLoginResult(const services::SocialLoginResult& result);
    void OnFacebookTokenRefreshed(const services::SocialLoginResult& result);
    void OnSocialInitComplete();
    void OnSocialHideApp(bool shown);
    void OnAppleCredentialState(services::AppleCredentialState state);
    void OnAppleCredential(const services::AppleCredential& credential);
    engine::Routine ContinueAppleLogin();

    void OpenForgetPassPanel();
    void OpenForgetPassWebView();
    void ReplayQuickPlayButton();
    static void SetActive(engine::Node* node, bool active);

    std::array<engine::RoutineHandle, 3> sequenceSlots_{};
    std::unique_ptr<services::WebPage> forgetPassWebView_;
};

// The popup as the start scene holds it, named "ModuleUIAuthentication".
std::unique_ptr<engine::Node> BuildModuleUIAuthentication();

} // namespace lobby
