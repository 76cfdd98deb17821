#include "lobby/account/ModuleUIAuthenPhone.h"

#include "core/net/GameClient.h"
#include "core/net/MessageError.h"
#include "core/session/NetworkHub.h"
#include "lobby/account/AccountWidgets.h"
#include "lobby/account/OwnProfile.h"
#include "platform/engine/Log.h"
#include "platform/services/Platform.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace lobby {
namespace {

engine::Node* MiniGameButton() {
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    return overlay ? overlay->miniGameButton.Get() : nullptr;
}

float BoardSeconds(const engine::Ref<tween::TweenAnimation>& board) {
    return board ? board->Duration() : 0.0f;
}

} // namespace

ModuleUIAuthenPhone::~ModuleUIAuthenPhone() = default;

void ModuleUIAuthenPhone::Open(const shell::BoxedValues& args) {
    BoardPopup::Open(args);
    engine::Node* button = MiniGameButton();
    miniGameButtonWasShown = button && button->ActiveSelf();
    RequestActivationPage();
}

void ModuleUIAuthenPhone::RequestActivationPage() {
    if (engine::Node* button = MiniGameButton(); button && miniGameButtonWasShown) {
        button->SetActive(false);
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage request("PHONE.ACTIVE");
    request.WriteHeader();
    request.WriteAsciiString(core::NetworkHub::PlatformName());
    request.WriteAsciiString(core::NetworkHub::ChannelCode());
    request.WriteAsciiString(core::NetworkHub::AppVersion());
    client->Send(
        std::move(request), *this, [this](core::IncomingMessage& reply) { OnActivationPage(reply); },
        core::Reply::Awaited, core::Loading::Shown);
}

void ModuleUIAuthenPhone::OnActivationPage(core::IncomingMessage& reply) {
    const std::string address = reply.ReadUnicodeString();
    if (phoneWebView_ || !IsShown()) {
        return;
    }
    std::unique_ptr<services::WebPage> page =
        services::Platform::Get<services::WebView>().Create(account::WebPageFrame());
    // The address comes from the server: only an http or https page is opened.
    if (!page->Load(address)) {
        core::NetworkHub::ShowAlert(std::string(kPageRefused), false);
        return;
    }
    phoneWebView_ = std::move(page);
    phoneWebView_->Show({true, services::ScreenEdge::Bottom, BoardSeconds(boardAnim)});
}

void ModuleUIAuthenPhone::OnClickClose() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    PlayBoardOut();
    StartRoutine(GetPlayerInfo());
}

void ModuleUIAuthenPhone::Close() {
    PlayBoardOut();
}

void ModuleUIAuthenPhone::PlayBoardOut() {
    if (boardAnim) {
        boardAnim->PlayBackwards();
    }
    Invoke(std::string(kCloseCall), BoardSeconds(boardAnim), [this] { ClosePhonePopup(); });
}

void ModuleUIAuthenPhone::ClosePhonePopup() {
    if (phoneWebView_) {
        phoneWebView_->Hide({true, services::ScreenEdge::Bottom, BoardSeconds(boardAnim)});
        phoneWebView_.reset();
    }
    HideOwnObject();
    if (engine::Node* button = MiniGameButton(); button && miniGameButtonWasShown) {
        button->SetActive(true);
    }
}

void ModuleUIAuthenPhone::OnDisable() {
    BoardPopup::OnDisable();
    phoneWebView_.reset();
}

engine::Routine ModuleUIAuthenPhone::GetPlayerInfo() {
    co_await engine::NextFrame{};
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        co_return;
    }
    client->Send(
        OwnProfile::Request(), *this, [this](core::IncomingMessage& reply) { OnPhoneProfile(reply); },
        core::Reply::Awaited, core::Loading::Shown);
}

void ModuleUIAuthenPhone::OnPhoneProfile(core::IncomingMessage& reply) {
    OwnProfile profile;
    try {
        profile = OwnProfile::Read(reply);
    } catch (const core::MessageError& e) {
        // Nothing of a short profile is kept: the session keeps what it had.
        engine::Log::Error(std::string("Profile reply not readable: ") + e.what());
        return;
    }
    profile.Keep();
    shell::SceneMain* lobby = shell::SceneMain::instance.Get();
    shell::MainMenuCanvas* menu = lobby ? lobby->mainMenuCanvas.Get() : nullptr;
    if (menu && menu->newbieGiftButton) {
        menu->newbieGiftButton->SetActive(profile.newbieGift);
    }
}

} // namespace lobby
