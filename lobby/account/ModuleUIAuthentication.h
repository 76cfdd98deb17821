#pragma once

#include "lobby/account/AuthenType.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "shell/scenes/SignInPopup.h"

#include <memory>

namespace tween {
class TweenAnimation;
}

namespace lobby {

// The sign-in popup of the start scene, shown when the loading bar is full. It holds the login form, the
// sign-up form and the forgot-password panel; the roads to a session are its forms' work.
class ModuleUIAuthentication : public shell::SignInPopup {
public:
    AuthenType authenType = AuthenType::Login;
    engine::Ref<engine::Node> loginUIControl;
    engine::Ref<engine::Node> signUpUIControl;
    engine::Ref<engine::Node> forgetPassPanel;
    // The popup's entry tween.
    engine::Ref<tween::TweenAnimation> gatePosAnim;

    // The login form alone, its board coming in.
    void Show() override;
};

// The popup as the start scene holds it, named "ModuleUIAuthentication".
std::unique_ptr<engine::Node> BuildModuleUIAuthentication();

} // namespace lobby
