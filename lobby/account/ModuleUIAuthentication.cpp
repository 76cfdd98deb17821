#include "lobby/account/ModuleUIAuthentication.h"

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

namespace look = shell::look;
namespace prefab = shell::prefab;

ui::InputField& Field(engine::Node& form, const char* name, const char* hint, float y, ui::ContentType type) {
    auto& box = prefab::Image(form, name, engine::Color::Rgba8(250, 246, 236));
    prefab::Place(box, {0, y}, {680, 96});
    auto& field = box.GetNode().AddComponent<ui::InputField>();
    auto& text = prefab::Text(box.GetNode(), "Text", "", 40, engine::Color::Rgba8(30, 30, 30));
    prefab::Place(text, {0, 0}, {630, 80});
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    auto& placeholder = prefab::Text(box.GetNode(), "Placeholder", hint, 40, engine::Color::Rgba8(140, 140, 140));
    prefab::Place(placeholder, {0, 0}, {630, 80});
    placeholder.SetAlignment(ui::TextAnchor::MiddleLeft);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetContentType(type);
    return field;
}

void BuildLoginForm(engine::Node& form) {
    Field(form, "ipUsername", "Tên đăng nhập", 90, ui::ContentType::Standard);
    Field(form, "ipPassword", "Mật khẩu", -30, ui::ContentType::Password);
    prefab::Place(prefab::Button(form, "ButtonLogin", "ĐĂNG NHẬP", 40, look::kGoldDeep), {-180, -170}, {320, 100});
    prefab::Place(prefab::Button(form, "ButtonSignUp", "ĐĂNG KÝ", 40, engine::Color::Rgba8(40, 120, 180)), {180, -170},
                  {320, 100});
}

} // namespace

void ModuleUIAuthentication::Show() {
    if (signUpUIControl) {
        signUpUIControl->SetActive(false);
    }
    if (loginUIControl) {
        loginUIControl->SetActive(true);
    }
    if (forgetPassPanel) {
        forgetPassPanel->SetActive(false);
    }
    if (authenType == AuthenType::Login && gatePosAnim) {
        gatePosAnim->Restart();
    }
}

std::unique_ptr<engine::Node> BuildModuleUIAuthentication() {
    auto root = engine::Node::Create("ModuleUIAuthentication");
    prefab::Stretch(*root);
    auto& popup = root->AddComponent<ModuleUIAuthentication>();
    prefab::Stretch(prefab::Image(*root, "Shade", engine::Color::Rgba8(0, 0, 0, 110)));

    engine::Node& board = look::FramedPanel(*root, "Board", {0, -110}, {860, 600});
    tween::TweenRecipe entry;
    entry.property = tween::TweenProperty::Scale;
    entry.from = engine::Vec3{0.6f, 0.6f, 1};
    entry.to = engine::Vec3{1, 1, 1};
    entry.duration = 0.35f;
    entry.ease = tween::Ease::OutBack;
    entry.autoPlay = false;
    popup.gatePosAnim = engine::Ref<tween::TweenAnimation>(&board.AddComponent<tween::TweenAnimation>(entry));
    auto& title = prefab::Text(board, "Title", "ĐĂNG NHẬP", 60, look::kGold);
    prefab::Place(title, {0, 230}, {800, 90});
    title.SetFontStyle(ui::FontStyle::Bold);

    engine::Node& login = board.CreateChild("LoginUIControl");
    prefab::Place(login, {0, -20}, {800, 440});
    BuildLoginForm(login);
    popup.loginUIControl = engine::Ref<engine::Node>(&login);

    engine::Node& signUp = board.CreateChild("SignUpUIControl");
    prefab::Place(signUp, {0, -20}, {800, 440});
    signUp.SetActive(false);
    popup.signUpUIControl = engine::Ref<engine::Node>(&signUp);

    engine::Node& forgetPass = root->CreateChild("ForgetPassPanel");
    prefab::Stretch(forgetPass);
    forgetPass.SetActive(false);
    popup.forgetPassPanel = engine::Ref<engine::Node>(&forgetPass);
    return root;
}

} // namespace lobby
