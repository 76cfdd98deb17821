#include "lobby/account/AccountWidgets.h"
#include "lobby/account/LoginUIControl.h"
#include "lobby/account/ModuleUIAuthentication.h"
#include "lobby/account/SignUpUIControl.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;
using account::FieldEncoding;

// The board sits below the start scene's title; the quick-play button under the board.
constexpr engine::Vec2 kBoardAt{0, -120};
constexpr engine::Vec2 kBoardSize{900, 540};
constexpr engine::Vec2 kQuickPlayAt{0, -462};
constexpr engine::Vec2 kFieldSize{720, 88};
constexpr engine::Vec2 kFormButtonSize{350, 96};
constexpr float kFormSeconds = 0.25f;
constexpr float kBoardRadius = 30;

const engine::Color kGold = engine::Color::Rgba8(214, 146, 30);
const engine::Color kBlue = engine::Color::Rgba8(40, 116, 186);
const engine::Color kFacebook = engine::Color::Rgba8(59, 89, 152);
const engine::Color kApple = engine::Color::Rgba8(20, 20, 22);

tween::TweenAnimation& FadeIn(engine::Node& node, float seconds) {
    node.AddComponent<ui::CanvasGroup>();
    tween::TweenRecipe fade;
    fade.property = tween::TweenProperty::Fade;
    fade.from = engine::Vec3{0, 0, 0};
    fade.to = {1, 0, 0};
    fade.duration = seconds;
    fade.ease = tween::Ease::OutQuad;
    fade.autoPlay = false;
    return node.AddComponent<tween::TweenAnimation>(fade);
}

// A rounded gold frame round a navy panel; the panel is "Inner", and what goes on the board goes after it.
engine::Node& Board(engine::Node& parent, engine::Vec2 position, engine::Vec2 size) {
    ui::Image& frame = prefab::Image(parent, "Board", style::kFrame);
    prefab::Place(frame, position, size);
    frame.SetCornerRadius(kBoardRadius);
    ui::Image& inner = prefab::Image(frame.GetNode(), "Inner", style::kBoard);
    prefab::Stretch(inner)
        .SetOffsetMin({style::kFrameWidth, style::kFrameWidth})
        .SetOffsetMax({-style::kFrameWidth, -style::kFrameWidth});
    inner.SetCornerRadius(kBoardRadius - style::kFrameWidth);
    return frame.GetNode();
}

// The board comes down from above the screen into its place.
tween::TweenAnimation& GateTween(engine::Node& board) {
    tween::TweenRecipe entry;
    entry.property = tween::TweenProperty::AnchorPos;
    entry.from = engine::Vec3{kBoardAt.x, kBoardAt.y + 900, 0};
    entry.to = engine::Vec3{kBoardAt.x, kBoardAt.y, 0};
    entry.duration = 0.45f;
    entry.ease = tween::Ease::OutBack;
    entry.autoPlay = false;
    return board.AddComponent<tween::TweenAnimation>(entry);
}

engine::Node& FormNode(engine::Node& board, const char* name) {
    engine::Node& form = board.CreateChild(name);
    prefab::Stretch(form);
    FadeIn(form, kFormSeconds);
    return form;
}

LoginUIControl& BuildLoginForm(engine::Node& board, ModuleUIAuthentication& popup) {
    engine::Node& node = FormNode(board, "LoginUIControl");
    account::FormTitle(node, "ĐĂNG NHẬP", {0, 205});
    auto& user = account::InputBox(node, "ipUsername", "Tên đăng nhập", {0, 105}, kFieldSize, ui::ContentType::Standard,
                                   FieldEncoding::Ascii);
    auto& pass = account::InputBox(node, "ipPassword", "Mật khẩu", {0, -5}, kFieldSize, ui::ContentType::Password,
                                   FieldEncoding::Unicode);
    auto& remember = account::CheckBox(node, "rememberAccToggle", "Ghi nhớ", {-190, -100});
    auto& forgot = account::LinkButton(node, "ButtonForgotPassword", "Quên mật khẩu?", {190, -100}, {340, 64});
    auto& login = account::CapsuleButton(node, "ButtonLogin", "ĐĂNG NHẬP", kGold, {-185, -200}, kFormButtonSize);
    auto& signUp = account::CapsuleButton(node, "ButtonSignUp", "ĐĂNG KÝ", kBlue, {185, -200}, kFormButtonSize);
    // The other roads flank the quick-play button under the board.
    const float below = kQuickPlayAt.y - kBoardAt.y;
    auto& facebook =
        account::CapsuleButton(node, "ButtonFacebook", "Facebook", kFacebook, {-400, below}, {250, 90}, 36);
    auto& apple = account::CapsuleButton(node, "ButtonApple", "Apple", kApple, {400, below}, {250, 90}, 36);

    auto& form = node.AddComponent<LoginUIControl>();
    form.authenControl = &popup;
    form.ipUsername = &user;
    form.ipPassword = &pass;
    form.rememberAccToggle = &remember;
    form.loginFacebook = &facebook.GetNode();
    form.loginAppleId = &apple.GetNode();
    login.onClick.Connect(form, [&form] { form.OnClickLogin(); });
    signUp.onClick.Connect(form, [&form] { form.OnClickSignUp(); });
    forgot.onClick.Connect(form, [&form] { form.OnClickForgotPassword(); });
    facebook.onClick.Connect(form, [&form] { form.OnClickLoginFacebook(); });
    apple.onClick.Connect(form, [&form] { form.OnClickLoginApple(); });
    return form;
}

SignUpUIControl& BuildSignUpForm(engine::Node& board, ModuleUIAuthentication& popup) {
    engine::Node& node = FormNode(board, "SignUpUIControl");
    account::FormTitle(node, "ĐĂNG KÝ", {0, 205});
    const engine::Vec2 field{kFieldSize.x, 84};
    auto& user = account::InputBox(node, "ipUserName", "Tên đăng nhập (tối thiểu 6 ký tự)", {0, 115}, field,
                                   ui::ContentType::Standard, FieldEncoding::Ascii);
    auto& pass = account::InputBox(node, "ipPass", "Mật khẩu (tối thiểu 8 ký tự)", {0, 15}, field,
                                   ui::ContentType::Password, FieldEncoding::Ascii);
    auto& again = account::InputBox(node, "ipReInputPass", "Nhập lại mật khẩu", {0, -85}, field,
                                    ui::ContentType::Password, FieldEncoding::Ascii);
    auto& signUp = account::CapsuleButton(node, "ButtonSignUp", "ĐĂNG KÝ", style::kGoOn, {-185, -200}, kFormButtonSize);
    auto& back = account::CapsuleButton(node, "ButtonBack", "QUAY LẠI", style::kGoBack, {185, -200}, kFormButtonSize);

    auto& form = node.AddComponent<SignUpUIControl>();
    form.authenControl = &popup;
    form.ipUserName = &user;
    form.ipPass = &pass;
    form.ipReInputPass = &again;
    signUp.onClick.Connect(form, [&form] { form.OnClickSignUp(); });
    back.onClick.Connect(form, [&form] { form.OnClickBack(); });
    node.SetActive(false);
    return form;
}

ui::Button& QuickPlayButton(engine::Node& root) {
    auto& button =
        account::CapsuleButton(root, "QuickPlayButton", "▶ CHƠI NGAY", style::kGoOn, kQuickPlayAt, {460, 100}, 46);
    tween::TweenRecipe pop;
    pop.property = tween::TweenProperty::Scale;
    pop.from = engine::Vec3{0, 0, 1};
    pop.to = engine::Vec3{1, 1, 1};
    pop.duration = 0.3f;
    pop.ease = tween::Ease::OutBack;
    pop.autoPlay = false;
    button.GetNode().AddComponent<tween::TweenAnimation>(pop);
    return button;
}

// The page covers the board where the platform shows it in a frame; the close button stays clear of it.
engine::Node& ForgetPassPanel(engine::Node& root, ModuleUIAuthentication& popup) {
    engine::Node& panel = root.CreateChild("ForgetPassPanel");
    prefab::Stretch(panel);
    FadeIn(panel, kFormSeconds);
    prefab::Stretch(prefab::Image(panel, "Shade", style::kDim));

    engine::Node& board = Board(panel, {0, 0}, {900, 360});
    auto& title = prefab::Text(board, "Title", "QUÊN MẬT KHẨU", style::kTitleSize, style::kTitle);
    prefab::Place(title, {0, 110}, {800, 70});
    title.SetFontStyle(ui::FontStyle::Bold);
    auto& text = prefab::Text(board, "Text", "Làm theo hướng dẫn trên trang khôi phục mật khẩu để đặt lại mật khẩu.",
                              style::kTextSize, style::kText);
    prefab::Place(text, {0, -30}, {780, 160});
    text.SetHorizontalOverflow(ui::HorizontalWrapMode::Wrap);

    auto& close = account::WebPageCloseButton(panel);
    close.onClick.Connect(popup, [&popup] { popup.OnClickCloseForgetPass(); });
    panel.SetActive(false);
    return panel;
}

} // namespace

std::unique_ptr<engine::Node> BuildModuleUIAuthentication() {
    auto root = engine::Node::Create("ModuleUIAuthentication");
    prefab::Stretch(*root);
    auto& popup = root->AddComponent<ModuleUIAuthentication>();
    prefab::Stretch(prefab::Image(*root, "Shade", engine::Color::Rgba8(0, 0, 0, 60)));

    engine::Node& board = Board(*root, kBoardAt, kBoardSize);
    popup.gatePosAnim = &GateTween(board);
    popup.loginUIControl = &BuildLoginForm(board, popup);
    popup.signUpUIControl = &BuildSignUpForm(board, popup);
    popup.quickPlayBtn = QuickPlayButton(*root).GetNode().GetComponent<tween::TweenAnimation>();
    popup.forgetPassPanel = &ForgetPassPanel(*root, popup);
    return root;
}

} // namespace lobby
