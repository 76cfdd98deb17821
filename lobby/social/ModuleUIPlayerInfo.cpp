/*
 * Fetches the signed-in player's profile and shows it: Open sends the request, and OnProfile
 * copies the reply into SessionState before filling the texts and choosing the phone buttons. The
 * gold text has two writers, the reply and then Update, which overwrites it from BalanceManager,
 * so the reply's amount stands only until the next update. The click handlers go through one
 * helper that plays the click sound and opens another popup.
 */
#include "lobby/social/ModuleUIPlayerInfo.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/social/PlayerProfileMessages.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/BalanceManager.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace lobby {
namespace {

using core::SessionState;

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// False as well when there is no scene manager, so callers need no null check of their own.
bool InLobby() {
    auto loader = shell::QJSceneManager::SceneManager::Instance();
    return loader && loader->CurrentScene == "Lobby";
}

// The gift button belongs to the main menu, not to this popup, so the lobby scene, its canvas and
// the button are looked up anew on each call; if one is absent, nothing happens.
void ShowNewbieGiftButton(bool shown) {
    shell::SceneMain* lobby = shell::SceneMain::instance.Get();
    shell::MainMenuCanvas* menu = lobby ? lobby->mainMenuCanvas.Get() : nullptr;
    if (menu && menu->newbieGiftButton) {
        menu->newbieGiftButton->SetActive(shown);
    }
}

void OpenAfterClick(shell::PopupType type) {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(type);
    }
}

} // namespace

void ModuleUIPlayerInfo::Open(const shell::BoxedValues& args) {
    BoardPopup::Open(args);
    RequestProfile();
}

void ModuleUIPlayerInfo::RequestProfile() {
    // The picture depends on the user id alone, so it is set before the request goes out and
    // appears even when there is no client to send with.
    if (const shell::LoadingControl* overlay = shell::LoadingControl::instance.Get(); overlay && avatar) {
        avatar->SetOverrideSprite(overlay->GetAvatarImage(SessionState::UserId));
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            profile::ProfileRequest(SessionState::UserId), *this,
            [this](core::IncomingMessage& reply) { OnProfile(reply); }, core::Reply::Awaited, core::Loading::Shown);
    }
}

void ModuleUIPlayerInfo::OnProfile(core::IncomingMessage& reply) {
    const profile::PlayerProfile own = profile::ReadProfile(reply);
    SessionState::UserName = own.userName;
    SessionState::Chip = own.chips;
    SessionState::PhoneNumber = own.phoneNumber;
    SessionState::VipPoints = own.vipPoints;
    SessionState::NewbieGiftAvailable = own.newbieGiftAvailable;

    SetText(accountName, own.userName);
    SetText(goldValue, core::NetworkHub::FormatMoney(own.chips));
    SetText(uidValue, std::to_string(SessionState::UserId));
    SetText(vipPoint, std::to_string(own.vipPoints));
    // The session flag is stored in any scene, but the button is touched only in the Lobby scene.
    if (InLobby()) {
        ShowNewbieGiftButton(own.newbieGiftAvailable);
    }
    const bool noPhone = own.phoneNumber.empty();
    // An empty number shows updatePhoneBtn, hides changePassBtn and puts kNoPhone in the text; a
    // filled one does the reverse and shows the number itself.
    SetPhoneButtons(noPhone);
    SetText(phoneNumber, noPhone ? std::string(kNoPhone) : own.phoneNumber);
}

void ModuleUIPlayerInfo::SetPhoneButtons(bool noPhone) {
    if (updatePhoneBtn) {
        updatePhoneBtn->GetNode().SetActive(noPhone);
    }
    if (changePassBtn) {
        changePassBtn->GetNode().SetActive(!noPhone);
    }
}

void ModuleUIPlayerInfo::Update(float /*deltaTime*/) {
    SetText(goldValue, shell::BalanceManager::CurrentCoin());
}

void ModuleUIPlayerInfo::OnClickChangePass() {
    OpenAfterClick(shell::PopupType::ChangePassword);
}

void ModuleUIPlayerInfo::OnClickUpdatePhone() {
    OpenAfterClick(shell::PopupType::AuthenPhone);
}

void ModuleUIPlayerInfo::OnClickHistory() {
    OpenAfterClick(shell::PopupType::GameHistory);
}

} // namespace lobby
