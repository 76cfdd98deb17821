#include "lobby/account/LoginUIControl.h"

#include "core/util/GameTextHelper.h"
#include "lobby/account/ModuleUIAuthentication.h"
#include "lobby/account/RememberedAccount.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Platform.h"
#include "platform/services/SocialSignIn.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/PopupManager.h"

#include <string>

namespace lobby {

void LoginUIControl::Awake() {
    if (!guiAnim) {
        guiAnim = GetComponent<tween::TweenAnimation>();
    }
    if (engine::Node* apple = loginAppleId.Get()) {
        apple->SetActive(services::Platform::Get<services::AppleSignIn>().IsSupported());
    }
    if (engine::Node* social = loginFacebook.Get()) {
        social->SetActive(services::Platform::Get<services::SocialSignIn>().IsSupported());
    }
}

void LoginUIControl::OnEnable() {
    bool remembered = RememberedAccount::IsRemembered();
    if (rememberAccToggle) {
        rememberAccToggle->SetIsOnWithoutNotify(remembered);
    }
    std::string user = remembered ? core::GameTextHelper::GetSavedUserName() : std::string();
    std::string pass = remembered ? RememberedAccount::Password().value_or("") : std::string();
    if (ipUsername) {
        ipUsername->SetTextWithoutNotify(user);
    }
    if (ipPassword) {
        ipPassword->SetTextWithoutNotify(pass);
    }
}

void LoginUIControl::OnClickLogin() {
    const std::string& user = ipUsername->GetText();
    const std::string& pass = ipPassword->GetText();
    if (user.empty()) {
        shell::PopupManager::Instance()->OpenToast(std::string(kEmptyUserName), kToastSeconds);
        return;
    }
    if (pass.empty()) {
        shell::PopupManager::Instance()->OpenToast(std::string(kEmptyPassword), kToastSeconds);
        return;
    }
    authenControl->ProcessLoginAccount(user, pass, rememberAccToggle && rememberAccToggle->IsOn());
}

void LoginUIControl::OnClickLoginFacebook() {
    authenControl->ProcessFacebookLogin();
}

void LoginUIControl::OnClickLoginApple() {
    authenControl->ProcessAppleLogin();
}

void LoginUIControl::OnClickSignUp() {
    authenControl->OpenGuiElement(AuthenType::SignUp);
}

void LoginUIControl::OnClickForgotPassword() {
    authenControl->OpenGuiElement(AuthenType::ForgotPassword);
}

} // namespace lobby
