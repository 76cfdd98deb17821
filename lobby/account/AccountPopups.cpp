#include "lobby/account/AccountPopups.h"

#include "lobby/account/AccountWidgets.h"
#include "lobby/account/ModuleUIAuthenPhone.h"
#include "lobby/account/ModuleUIChangePass.h"
#include "lobby/account/ModuleUISetting.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <memory>
#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;
using account::FieldEncoding;

ui::Text& RowLabel(engine::Node& board, std::string name, std::string text, engine::Vec2 position) {
    ui::Text& label = prefab::Text(board, std::move(name), std::move(text), style::kTextSize, style::kText);
    prefab::Place(label, position, {300, 64});
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    return label;
}

std::unique_ptr<engine::Node> BuildChangePass() {
    constexpr engine::Vec2 kBoard{1000, 640};
    constexpr engine::Vec2 kField{760, 88};
    auto root = engine::Node::Create("ChangePassword");
    auto& popup = root->AddComponent<ModuleUIChangePass>();
    engine::Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::ChangePassword, "ĐỔI MẬT KHẨU", kBoard});
    popup.currPassIp = &account::InputBox(board, "currPassIp", "Mật khẩu hiện tại", {0, 130}, kField,
                                          ui::ContentType::Password, FieldEncoding::Unicode);
    popup.newPassIp = &account::InputBox(board, "newPassIp", "Mật khẩu mới", {0, 20}, kField, ui::ContentType::Password,
                                         FieldEncoding::Unicode);
    popup.againNewPassIp = &account::InputBox(board, "againNewPassIp", "Nhập lại mật khẩu mới", {0, -90}, kField,
                                              ui::ContentType::Password, FieldEncoding::Unicode);
    auto& change = account::CapsuleButton(board, "ButtonChangePass", "ĐỔI MẬT KHẨU", style::kGoOn, {0, -220},
                                          {440, style::kButtonSize.y});
    change.onClick.Connect(popup, [&popup] { popup.OnClickChangePass(); });
    return root;
}

std::unique_ptr<engine::Node> BuildSetting() {
    constexpr engine::Vec2 kBoard{1000, 620};
    constexpr float kLabelX = -270;
    constexpr float kSliderX = 130;
    constexpr float kSliderWidth = 480;
    auto root = engine::Node::Create("Setting");
    auto& popup = root->AddComponent<ModuleUISetting>();
    engine::Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::Setting, "CÀI ĐẶT", kBoard});
    popup.inviteToggle = &account::CheckBox(board, "inviteToggle", "Nhận lời mời vào bàn chơi", {-70, 140}, 700);
    RowLabel(board, "LabelMusic", "Nhạc nền", {kLabelX, 40});
    popup.bgmSlider = &account::LevelSlider(board, "bgmSlider", {kSliderX, 40}, kSliderWidth);
    RowLabel(board, "LabelEffects", "Hiệu ứng", {kLabelX, -60});
    popup.sfxSlider = &account::LevelSlider(board, "sfxSlider", {kSliderX, -60}, kSliderWidth);
    auto& logout = account::CapsuleButton(board, "ButtonLogout", "ĐĂNG XUẤT", style::kGoBack, {0, -200},
                                          {400, style::kButtonSize.y});
    logout.onClick.Connect(popup, [&popup] { popup.OnClickLogout(); });
    return root;
}

// The page covers the board where the platform shows it in a frame; the close button stays clear of it.
std::unique_ptr<engine::Node> BuildAuthenPhone() {
    auto root = engine::Node::Create("AuthenPhone");
    auto& popup = root->AddComponent<ModuleUIAuthenPhone>();
    popup.Type = shell::PopupType::AuthenPhone;
    popup.Container = root.get();
    prefab::Stretch(*root);
    prefab::Dim(*root);
    engine::Node& board = prefab::Board(*root, {900, 380});
    popup.boardAnim = prefab::BoardTween(board);
    prefab::BoardTitle(board, "KÍCH HOẠT SỐ ĐIỆN THOẠI");
    ui::Text& text = prefab::Text(board, "Text", "Làm theo hướng dẫn trên trang kích hoạt để xác nhận số điện thoại.",
                                  style::kTextSize, style::kText);
    prefab::Place(text, {0, -50}, {780, 160});
    text.SetHorizontalOverflow(ui::HorizontalWrapMode::Wrap);
    auto& close = account::WebPageCloseButton(*root);
    close.onClick.Connect(popup, [&popup] { popup.OnClickClose(); });
    return root;
}

} // namespace

void RegisterAccountPopups() {
    using shell::PopupList;
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/AuthenPhone", BuildAuthenPhone);
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/ChangePassword", BuildChangePass);
    shell::RegisterPopupTemplate(PopupList::Kept, "Popups/Setting", BuildSetting);
}

} // namespace lobby
