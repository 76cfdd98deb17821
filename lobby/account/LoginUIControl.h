#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace tween {
class TweenAnimation;
}
namespace ui {
class InputField;
class Toggle;
} // namespace ui

namespace lobby {

class ModuleUIAuthentication;

// The login form of the sign-in popup: account and password, the remember switch, and the buttons of the other
// roads. Whenever it becomes active it fills itself with the remembered account, if any.
class LoginUIControl : public engine::Component {
public:
    static constexpr std::string_view kEmptyUserName = "Tên đăng nhập không được để trống!";
    static constexpr std::string_view kEmptyPassword = "Mật khẩu không được để trống!";
    static constexpr float kToastSeconds = 2.5f;

    engine::Ref<ModuleUIAuthentication> authenControl;
    engine::Ref<ui::InputField> ipUsername;
    engine::Ref<ui::InputField> ipPassword;
    engine::Ref<ui::Toggle> rememberAccToggle;
    // The Sign in with Apple and social buttons: shown only where the platform has the service.
    engine::Ref<engine::Node> loginAppleId;
    engine::Ref<engine::Node> loginFacebook;
    // The form's show/hide tween; the form's own when none is set.
    engine::Ref<tween::TweenAnimation> guiAnim;

    // Blanks count as text: only an empty field is refused.
    void OnClickLogin();
    void OnClickLoginFacebook();
    void OnClickLoginApple();
    void OnClickSignUp();
    void OnClickForgotPassword();

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace lobby
