#include "shell/overlay/LoadingControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/services/EventDispatcher.h"
#include "core/services/KeepFirstInstance.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/Time.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/l10n/Localize.h"
#include "shell/overlay/Purchaser.h"
#include "shell/scenes/SceneManager.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/sound/SoundType.h"
#include "shell/ui/PopupManager.h"

#include <utility>

namespace shell {
namespace {

// Global ids of the tweening platform; only the banner uses them.
constexpr const char* kNotifyTextTween = "notifyAllText";
constexpr const char* kNotifyBannerTween = "notifyAllRtf";

} // namespace

void LoadingControl::Awake() {
    if (!core::KeepFirstInstance(instance, *this)) {
        rejected_ = true; // the first overlay keeps its state
        return;
    }
    purchaser = GetComponent<Purchaser>();
    engine::DontDestroyOnLoad(GetNode());
    if (auto loader = QJSceneManager::SceneManager::Instance()) {
        loader->miniGameButton = miniGameButton; // every scene change hides it and shows it again
    }
}

void LoadingControl::Start() {
    if (miniContain) {
        miniContain->SetActive(true); // starts the dock, which follows the Tài Xỉu turns
    }
    if (auto loader = QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(SceneId::Lobby, true);
    }
}

void LoadingControl::ShowDisconnectPanel() {
    auto popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    popups->OpenNotification(
        Localize::GetLocalizedString("disconnect_server"),
        [self = engine::Ref<LoadingControl>(this)] {
            if (self) {
                self->ProcessDisconnect();
            }
        },
        NoticeType::Normal);
}

void LoadingControl::ProcessDisconnect() {
    auto popups = PopupManager::Instance();
    if (popups) {
        popups->CloseAllPopups();
    }
    CloseDock();
    CloseClientForLogout();
    if (auto dispatcher = core::EventDispatcher::Instance()) {
        dispatcher->ClearAllListener();
    }
    core::SessionState::Clear();
    engine::Pools::DestroyAll();
    if (popups) {
        popups->ReInitGame();
        popups->RegisterListenerAgain();
    }
    if (auto loader = QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(SceneId::StartScene, true);
    }
    if (LoadingControl* overlay = instance.Get()) {
        engine::Destroy(overlay->GetNode()); // at the end of the frame; the next sign-in makes a fresh one
    }
}

namespace {

// Keeps a client whose connection closes the logout way until the close is done, so what was sent just before
// (the dock's "TAIXIU.EXIT") still goes out; a close that hangs is cut after a few seconds.
engine::Routine FinishClosing(std::unique_ptr<core::GameClient> client) {
    constexpr double kCloseSeconds = 3;
    const double until = engine::Time::RealTime() + kCloseSeconds;
    while (client->GetSocket().Connected() && engine::Time::RealTime() < until) {
        co_await engine::NextFrame{};
    }
}

} // namespace

void LoadingControl::CloseClientForLogout() {
    std::unique_ptr<core::GameClient> client = core::NetworkHub::ReleaseClient();
    if (!client) {
        return;
    }
    core::GameSocket& socket = client->GetSocket();
    if (!socket.IsOpen()) {
        return; // nothing to close: the client goes at once
    }
    socket.CloseForLogout(); // raises no second disconnect dialog
    engine::Engine::Current().Routines().Start(nullptr, FinishClosing(std::move(client)));
}

void LoadingControl::CloseDock() {
    if (MiniGameControl* dock = MiniGameControl::Current()) {
        dock->OnClose();
    }
}

void LoadingControl::OnDestroy() {
    if (!rejected_ && instance.Get() == this) {
        instance.Reset();
    }
}

std::string LoadingControl::GetAvatarImage(std::int64_t playerId) const {
    if (avaSpriteLs.empty()) {
        return DefaultAvatar();
    }
    // Ids are meant to be 0 to 2^31 - 1; a negative one (or one whose low 32 bits read negative) still picks
    // a picture instead of reaching before the list.
    const auto count = static_cast<std::int64_t>(avaSpriteLs.size());
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(playerId & 0xFFFFFFFF));
    const std::int64_t index = ((low % count) + count) % count;
    return avaSpriteLs[static_cast<std::size_t>(index)];
}

const std::string& LoadingControl::DefaultAvatar() const {
    static const std::string none;
    return ldSpriteList.size() > 1 ? ldSpriteList[1] : none;
}

void LoadingControl::Send(const core::CommandMessage& message, core::MessageHandler onReply, core::Reply reply,
                          core::Loading loading) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    if (reply == core::Reply::None) {
        client->SendCommand(message.ToBytes(), loading);
        return;
    }
    // Bound to the overlay: a reply after the session ended with it is dropped.
    client->SendCommand(message.ToBytes(), *this, std::move(onReply), reply, loading);
}

void LoadingControl::GetCurrentPath() {
    core::CommandMessage message("GET_CURRENT_PATH");
    message.WriteHeader();
    Send(
        message, [this](core::IncomingMessage& reply) { OnCurrentPath(reply); }, core::Reply::Awaited,
        core::Loading::Shown);
}

void LoadingControl::OnCurrentPath(core::IncomingMessage& reply) {
    // The whole reply is read before the path changes: a short one leaves the old path.
    const int levels = reply.ReadByte();
    reply.ReadAsciiString(); // the first code
    std::string path;
    for (int i = 0; i < levels; ++i) {
        const std::string code = reply.ReadAsciiString();
        path += (i == 0 ? "" : ".") + code;
        reply.ReadUnicodeString(); // the level's title
        reply.ReadAsciiString();   // the next code
    }
    reply.ReadInt();
    reply.ReadLong();
    reply.ReadLong();
    reply.ReadLong();
    reply.ReadByte();
    _CurrentPath = std::move(path);
}

void LoadingControl::ReloadInfoPlayerAfterCloseWebView() {
    core::CommandMessage message("PLAYER_PROFILE");
    message.WriteHeader();
    message.WriteLong(core::SessionState::UserId);
    message.WriteByte(15);
    message.WriteAsciiString("");
    Send(
        message, [this](core::IncomingMessage& reply) { OnPlayerProfile(reply); }, core::Reply::Awaited,
        core::Loading::Shown);
}

void LoadingControl::OnPlayerProfile(core::IncomingMessage& reply) {
    std::string name = reply.ReadAsciiString();
    const std::int64_t chip = reply.ReadLong();
    std::string phone = reply.ReadAsciiString();
    core::SessionState::UserName = std::move(name);
    core::SessionState::Chip = chip;
    core::SessionState::PhoneNumber = std::move(phone);
}

void LoadingControl::showNotifyAll(const std::string& playerName, const std::string& gameName,
                                   const std::string& betLevel, const std::string& amount) {
    ldTextList[13]->SetText("Chúc mừng <color=red>" + playerName + "</color> nổ hũ <color=red>" + gameName +
                            "</color> \nmức <color=red>" + betLevel + "</color> nhận được <color=red>" + amount +
                            "</color> Gold");
    if (auto sound = SoundNewManager::Instance()) {
        sound->PlayAudioSE(SoundType::Congratulations);
    }
    if (tween::Tweens::IsTweening(kNotifyTextTween)) {
        tween::Tweens::Complete(kNotifyTextTween); // the earlier notice's banner starts to slide out
    }
    openNotifyAll(true);
    // Only the layout's offset moves: after the first notice the text stays at (0, 0) and this just times 9 s.
    tween::DOAnchorPos(*ldRtfs[2], {0, 0}, 9).SetId(kNotifyTextTween).OnComplete([this] { openNotifyAll(false); });
}

void LoadingControl::openNotifyAll(bool show) {
    if (tween::Tweens::IsTweening(kNotifyBannerTween)) {
        tween::Tweens::Complete(kNotifyBannerTween);
    }
    engine::Node& banner = *ldRtfs[3];
    if (show) {
        banner.SetActive(true);
        tween::DOAnchorPos(banner, {0, 0}, 0.5f).SetId(kNotifyBannerTween);
        return;
    }
    tween::DOAnchorPos(banner, {0, 300}, 0.5f).SetId(kNotifyBannerTween).OnComplete([&banner] {
        banner.SetActive(false);
    });
}

engine::Routine LoadingControl::_start() {
    co_await engine::Seconds{0.5f};
}

void LoadingControl::showChatBox(std::int32_t /*channel*/) {}

void LoadingControl::openSettingPanel() {
    if (kSettingPanel < loadingGojList.size() && loadingGojList[kSettingPanel]) {
        loadingGojList[kSettingPanel]->SetActive(true);
    }
}

void LoadingControl::changeVisibility(std::int32_t frameRate) {
    engine::Time::SetTargetFrameRate(frameRate);
}

} // namespace shell
