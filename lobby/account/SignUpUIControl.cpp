/*
 * Checks the sign-up form on the client and passes it on only when each test succeeds. Refusal
 * depends on nothing but the three texts; a click either shows its message as a toast or hands the
 * name and password to authenControl.
 */
#include "lobby/account/SignUpUIControl.h"

#include "lobby/account/ModuleUIAuthentication.h"
#include "platform/text/Utf8.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/InputField.h"
#include "shell/ui/PopupManager.h"

#include <algorithm>
#include <string>

namespace lobby {
namespace {

bool IsAscii(std::string_view text) {
    // Without the cast, a platform with signed char would see a UTF-8 byte such as 0xC3 as
    // negative and count it as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

size_t Characters(std::string_view text) {
    // Counts code points, not bytes, so an accented letter stored in two bytes is still one
    // character towards the minimum.
    return text::CodePointCount(text);
}

} // namespace

void SignUpUIControl::Awake() {
    // A reference that is already set wins; the component lookup only fills an empty one.
    if (!guiAnim) {
        guiAnim = GetComponent<tween::TweenAnimation>();
    }
}

std::optional<std::string_view> SignUpUIControl::Refusal(std::string_view user, std::string_view pass,
                                                         std::string_view again) {
    // Length is tested before the character set, so "Tên" is refused as too short, not for its
    // accented letter.
    if (Characters(user) < kMinUserName) {
        return kShortUserName;
    }
    if (!IsAscii(user)) {
        return kUserNameNotAscii;
    }
    if (Characters(pass) < kMinPassword) {
        return kShortPassword;
    }
    if (!IsAscii(pass)) {
        return kPasswordNotAscii;
    }
    if (pass != again) {
        return kPasswordsDiffer;
    }
    return std::nullopt;
}

void SignUpUIControl::OnClickSignUp() {
    const std::string& user = ipUserName->GetText();
    const std::string& pass = ipPass->GetText();
    if (std::optional<std::string_view> refusal = Refusal(user, pass, ipReInputPass->GetText())) {
        shell::PopupManager::Instance()->OpenToast(std::string(*refusal), kToastSeconds);
        return;
    }
    authenControl->ProcessSignUp(user, pass);
}

void SignUpUIControl::OnClickBack() {
    for (const engine::Ref<ui::InputField>& field : {ipUserName, ipPass, ipReInputPass}) {
        if (field) {
            field->SetText("");
        }
    }
    authenControl->OpenGuiElement(AuthenType::Login);
}

} // namespace lobby
