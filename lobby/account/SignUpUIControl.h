#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace tween {
class TweenAnimation;
}
namespace ui {
class InputField;
}

namespace lobby {

class ModuleUIAuthentication;

// The sign-up form of the sign-in popup: a new account's user name and password, typed twice.
class SignUpUIControl : public engine::Component {
public:
    static constexpr std::string_view kShortUserName = "Tên đăng nhập phải dài tối thiểu 6 ký tự!";
    static constexpr std::string_view kShortPassword = "Mật khẩu phải dài tối thiểu 8 ký tự!";
    static constexpr std::string_view kPasswordsDiffer = "Mật khẩu không khớp nhau!\nVui lòng nhập lại";
    // Registration sends both as ASCII while the sign-in after it sends the password as unicode, so a letter
    // outside ASCII would create an account whose password is not the one typed.
    static constexpr std::string_view kUserNameNotAscii =
        "Tên đăng nhập chỉ được gồm chữ cái không dấu, chữ số và ký hiệu!";
    static constexpr std::string_view kPasswordNotAscii = "Mật khẩu chỉ được gồm chữ cái không dấu, chữ số và ký hiệu!";
    static constexpr float kToastSeconds = 2.5f;
    static constexpr int kMinUserName = 6;
    static constexpr int kMinPassword = 8;

    engine::Ref<ModuleUIAuthentication> authenControl;
    engine::Ref<ui::InputField> ipUserName;
    engine::Ref<ui::InputField> ipPass;
    engine::Ref<ui::InputField> ipReInputPass;
    engine::Ref<tween::TweenAnimation> guiAnim;

    void OnClickSignUp();
    // Empties the three fields and goes back to the login form.
    void OnClickBack();

    // The first refusal of the form for these texts, in the order the form tests them; none when all pass.
    static std::optional<std::string_view> Refusal(std::string_view user, std::string_view pass,
                                                   std::string_view again);

protected:
    void Awake() override;
};

} // namespace lobby
