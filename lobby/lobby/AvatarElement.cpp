/*
 * Shows the signed-in player's picture, name and VIP line, and builds the widget's nodes in code.
 * BuildAvatarElement creates the parts and gives the component its references; the texts stay
 * empty until LoadData or SetData runs. Both take the VIP points from SessionState, so the session
 * has to be up to date before either is called.
 */
#include "lobby/lobby/AvatarElement.h"

#include "core/session/SessionState.h"
#include "core/util/GameTextHelper.h"
#include "lobby/lobby/LobbyLook.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

#include <utility>

namespace lobby {

void AvatarElement::LoadData() {
    if (ui::Image* image = avatarImg.Get()) {
        image->SetOverrideSprite(core::SessionState::AvatarSprite);
    }
    if (ui::Text* name = userNameTxt.Get()) {
        name->SetText(core::SessionState::UserName);
    }
    RefreshVip();
}

void AvatarElement::SetData(const std::string& name, std::int32_t /*vipPoints*/) {
    if (ui::Text* text = userNameTxt.Get()) {
        text->SetText(name);
    }
    RefreshVip();
}

void AvatarElement::RefreshVip() {
    if (ui::Text* vip = vipTxt.Get()) {
        vip->SetText(core::GameTextHelper::SafeFormat(kVipPattern, core::SessionState::VipPoints));
    }
}

void AvatarElement::OnClickProfilePlayer() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::PlayerProfile);
    }
}

AvatarElement& BuildAvatarElement(engine::Node& parent, std::string name) {
    namespace prefab = shell::prefab;
    // The button is the root node and the other parts are its children, so the whole 460 by 124
    // area answers a tap.
    ui::Button& button = prefab::Button(parent, std::move(name), "", 10, look::kClear);
    engine::Node& node = button.GetNode();
    prefab::Size(node, {460, 124});
    auto& element = node.AddComponent<AvatarElement>();
    button.onClick.Connect(element, [&element] { element.OnClickProfilePlayer(); });

    // The picture sits in a gold ring on the element's left end.
    ui::Image& ring = prefab::Image(node, "Frame", look::kGold);
    prefab::Place(ring, {-168, 0}, {116, 116});
    // Half of the side, 116 / 2, turns the square into a circle; the picture does the same with
    // 104 / 2 and leaves 6 units of gold showing all round.
    ring.SetCornerRadius(58);
    // Neither the ring nor the picture takes raycasts, so a tap on them reaches the button.
    ring.SetRaycastTarget(false);
    ui::Image& picture = prefab::Image(ring.GetNode(), "Avatar", engine::Color::White());
    prefab::Place(picture, {0, 0}, {104, 104});
    picture.SetCornerRadius(52);
    picture.SetRaycastTarget(false);

    ui::Text& userName = prefab::Text(node, "UserName", "", 34, look::kCream);
    // A box 320 wide centred at 64 starts at -96, which is 14 units to the right of the ring's
    // edge at -110.
    prefab::Place(userName, {64, 20}, {320, 46});
    userName.SetAlignment(ui::TextAnchor::MiddleLeft);
    userName.SetFontStyle(ui::FontStyle::Bold);
    ui::Text& vip = prefab::Text(node, "Vip", "", 26, look::kGold);
    prefab::Place(vip, {64, -24}, {320, 36});
    vip.SetAlignment(ui::TextAnchor::MiddleLeft);

    element.avatarImg = picture;
    element.userNameTxt = userName;
    element.vipTxt = vip;
    return element;
}

} // namespace lobby
