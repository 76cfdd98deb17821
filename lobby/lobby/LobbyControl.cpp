/*
 * Network traffic drives this code: Start launches routines that wait a frame and then request the
 * profile or register push handlers, and OnOwnProfile sends the follow-up requests whose replies
 * fill the ticker, a badge and a button. Pot values take another path:
 * SessionState::SlotPotChanged triggers OnPotValues, which reads the last stored message and
 * starts a count-up routine for a changed pot. These routines belong to the component, so
 * OnDisable and ProcessEnterGame can stop them together. The network client and the scene
 * references may be absent, and the steps that need them are then skipped.
 */
#include "lobby/lobby/LobbyControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/net/MessageError.h"
#include "core/services/EventBusShortcuts.h"
#include "core/services/KeepFirstInstance.h"
#include "core/services/UiEventId.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/account/OwnProfile.h"
#include "lobby/lobby/AvatarElement.h"
#include "lobby/lobby/SessionPushHandlers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/BalanceManager.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/MainMenuCanvas.h"
#include "shell/scenes/SceneMain.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace lobby {
namespace {

using core::SessionState;

// Codes are compared exactly, capitals included: "Bird" finds its scene, "bird" finds none.
struct SceneGame {
    std::string_view code;
    shell::SceneId scene;
};
constexpr SceneGame kSceneGames[] = {
    {"chest", shell::SceneId::Fire},
    {"Bird", shell::SceneId::Dragon},
    {"fish", shell::SceneId::Gods},
};

// A pot count-up waits one of these before it starts, so the board does not change all at once.
constexpr float kCountUpDelays[] = {0, 0.3f, 0.6f, 0.9f, 1.2f, 1.5f};
constexpr float kCountUpScale = 1.2f;

// Row i holds the two anchored positions of lobbyRtfListl[i], so both lists must keep the same
// order. Row 3, for example, slides the game menu 2700 to the left when the chart opens and back
// to 0 when it closes.
struct ChartMove {
    engine::Vec2 open;
    engine::Vec2 closed;
};
constexpr ChartMove kChartMoves[] = {
    {{0, 160}, {0, -10}}, // top bar
    {{0, -160}, {0, 0}},  // bottom bar
    {{0, 220}, {0, 0}},   // ticker
    {{-2700, 0}, {0, 0}}, // game menu
};
constexpr float kChartMoveSeconds = 0.5f;

// Empty text counts as blank, because all_of is true over no characters. The range from '\t' to
// '\r' takes in tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

shell::MainMenuCanvas* LobbyMenu() {
    shell::SceneMain* root = shell::SceneMain::instance.Get();
    return root ? root->mainMenuCanvas.Get() : nullptr;
}

// An empty reference is ignored, so callers need not test their scene references first.
void SetActive(const engine::Ref<engine::Node>& node, bool on) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(on);
    }
}

// Without a client the message is dropped and onReply never runs, so nothing may depend on a reply
// arriving.
void Send(core::CommandMessage message, const engine::Object& owner, core::MessageHandler onReply) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(std::move(message), owner, std::move(onReply), core::Reply::Awaited, core::Loading::Shown);
    }
}

core::CommandMessage HeaderOnly(core::CommandName name) {
    core::CommandMessage message(name);
    message.WriteHeader();
    return message;
}

} // namespace

// A lobby that is not the first one is marked here, and the other lifecycle methods test the mark
// so that it neither listens, sends requests nor clears the live instance.
void LobbyControl::Awake() {
    rejected_ = !core::KeepFirstInstance(instance, *this);
}

void LobbyControl::OnEnable() {
    if (rejected_) {
        return;
    }
    potListener_ = SessionState::SlotPotChanged.Connect(*this, [this] { OnPotValues(); });
}

void LobbyControl::OnDisable() {
    StopAllRoutines();
    potListener_.Disconnect();
}

void LobbyControl::OnDestroy() {
    if (!rejected_ && instance.Get() == this) {
        instance.Reset();
    }
}

void LobbyControl::Start() {
    if (rejected_) {
        return;
    }
    SetActive(imageTopBar, false);
    if (SessionState::UserId == 0) {
        return; // not signed in: nothing to ask and nothing to listen for
    }
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (overlay) {
        // The avatar gets the picture before the string is moved into the session; after the move
        // it could no longer be used here.
        std::string picture = overlay->GetAvatarImage(SessionState::UserId);
        if (AvatarElement* avatar = avatarControl.Get(); avatar && avatar->avatarImg) {
            avatar->avatarImg->SetSprite(picture);
        }
        SessionState::AvatarSprite = std::move(picture);
    }
    StartRoutine(RequestOwnProfile());
    StartRoutine(ProcessPotValue());
    StartRoutine(SetHandler());
    StartRoutine(SetChatHandler());
    core::EventBusShortcuts::PostEvent(*this, core::UiEventId::FillEmoji);
    if (overlay) {
        SetActive(overlay->miniGameButton, true);
    }
}

engine::Routine LobbyControl::RequestOwnProfile() {
    co_await engine::NextFrame{};
    Send(OwnProfile::Request(), *this, [this](core::IncomingMessage& reply) { OnOwnProfile(reply); });
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->GetCurrentPath();
    }
}

engine::Routine LobbyControl::ProcessPotValue() {
    co_await engine::NextFrame{};
    if (core::GameClient* client = core::NetworkHub::Client()) {
        SessionPushHandlers::RegisterPotHandler(*client);
    }
}

engine::Routine LobbyControl::SetHandler() {
    co_await engine::NextFrame{};
    if (core::GameClient* client = core::NetworkHub::Client()) {
        SessionPushHandlers::RegisterHandlers(*client, *this);
    }
}

// The client is fetched again after the second wait, since it may have gone in the frame between
// the two registrations.
engine::Routine LobbyControl::SetChatHandler() {
    co_await engine::NextFrame{};
    if (core::GameClient* client = core::NetworkHub::Client()) {
        SessionPushHandlers::RegisterBroadcastHandler(*client);
    }
    co_await engine::NextFrame{};
    if (core::GameClient* client = core::NetworkHub::Client()) {
        SessionPushHandlers::RegisterChatHandler(*client);
    }
}

void LobbyControl::OnOwnProfile(core::IncomingMessage& reply) {
    // Read whole before anything is stored: a short reply leaves the session as it was.
    const OwnProfile profile = OwnProfile::Read(reply);
    // The session must hold the new profile before the coin display is refreshed and before the
    // follow-up requests go out.
    profile.Keep();
    shell::BalanceManager::OnLoginUpdateCurrentCoin(); // counts from the chips just kept

    if (AvatarElement* avatar = avatarControl.Get()) {
        avatar->SetData(profile.userName, profile.vipPoints);
    }
    SetActive(imageTopBar, true);
    if (shell::MainMenuCanvas* menu = LobbyMenu()) {
        SetActive(menu->newbieGiftButton, SessionState::NewbieGiftAvailable);
    }
    RequestHonour();
    RequestUnreadAndEvents();
    GetSpecialEventInfo();
    // A profile without a phone number, or with one made of spaces, opens no popup.
    if (!IsBlank(profile.phoneNumber)) {
        if (auto popups = shell::PopupManager::Instance()) {
            popups->ShowPopup(shell::PopupType::TaiXiu);
        }
    }
}

void LobbyControl::RequestHonour() {
    Send(HeaderOnly("HONOUR"), *this, [this](core::IncomingMessage& reply) { OnHonourList(reply); });
}

void LobbyControl::RequestUnreadAndEvents() {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        // Session-wide like the other pushes; it counts only while there is a lobby to show it.
        client->AddSessionHandler("PM.UNREAD", [](core::IncomingMessage& push) {
            if (LobbyControl* lobby = instance.Get()) {
                lobby->OnUnreadCount(push);
            }
        });
    }
    Send(HeaderOnly("EVENT.LIST"), *this, [this](core::IncomingMessage& reply) { OnEventCount(reply); });
}

void LobbyControl::GetSpecialEventInfo() {
    Send(HeaderOnly("EVENT_SPECIAL_DAY.GET_INFO"), *this,
         [this](core::IncomingMessage& reply) { OnSpecialEventInfo(reply); });
}

void LobbyControl::OnHonourList(core::IncomingMessage& reply) {
    std::vector<std::string> lines = reply.ReadStringList();
    // New lines go after those already received, so a second reply extends the list instead of
    // replacing it. The ticker is handed the same shared list.
    honourLines->insert(honourLines->end(), lines.begin(), lines.end());
    if (shell::LoopText* ticker = loopText.Get()) {
        ticker->OnLoginSuccess(honourLines);
    }
}

void LobbyControl::OnEventCount(core::IncomingMessage& reply) {
    const int count = reply.ReadByte();
    if (count < 1) {
        return; // the badge stays as it is
    }
    if (ui::Text* text = notiTxt.Get()) {
        text->SetText(std::to_string(count));
        if (engine::Node* badge = text->GetNode().Parent()) {
            badge->SetActive(true);
        }
    }
}

void LobbyControl::OnSpecialEventInfo(core::IncomingMessage& reply) {
    const std::int32_t running = reply.ReadInt();
    if (shell::MainMenuCanvas* menu = LobbyMenu()) {
        // Exactly 1 shows the button; any other value hides it.
        SetActive(menu->specialEventButton, running == 1);
    }
}

void LobbyControl::OnUnreadCount(core::IncomingMessage& push) {
    SetMailBadge(push.ReadInt());
}

// Zero hides the badge again, unlike the event badge, which OnEventCount only ever switches on.
void LobbyControl::SetMailBadge(std::int32_t count) {
    ui::Text* text = messNumTxt.Get();
    if (!text) {
        return;
    }
    text->SetText(std::to_string(count));
    if (engine::Node* badge = text->GetNode().Parent()) {
        badge->SetActive(count > 0);
    }
}

// The message holds a byte with the number of games, then for each game its code, a byte with the
// number of pairs, and that many pairs of bet and pot.
void LobbyControl::OnPotValues() {
    const SessionState::Message& message = SessionState::LastSlotPotMessage;
    if (!message) {
        return;
    }
    struct Pot {
        int place;
        std::int32_t value;
    };
    std::vector<Pot> pots;
    try {
        // The whole list is read before the board changes: a list cut short changes nothing.
        const int games = message->ReadByte();
        for (int g = 0; g < games; ++g) {
            const std::string code = message->ReadUnicodeString();
            const int pairs = message->ReadByte();
            for (int p = 0; p < pairs; ++p) {
                const std::int32_t bet = message->ReadInt();
                const std::int32_t pot = message->ReadInt();
                // Both integers are read before the place is looked up. An unknown game or bet is
                // left out of the list, but its bytes must still be consumed or the next read
                // would start in the wrong position.
                if (std::optional<int> place = PotPlaces::Of(code, bet)) {
                    pots.push_back({*place, pot});
                }
            }
        }
    } catch (const core::MessageError& e) {
        engine::Log::Error(std::string("The lobby could not read the pot list: ") + e.what());
        return;
    }
    for (const Pot& pot : pots) {
        const auto place = static_cast<std::size_t>(pot.place);
        // Both arrays are indexed below, so the place must fit both. A negative place turns into a
        // huge unsigned number and is skipped as well.
        if (place >= lobbyPotText.size() || place >= shownPotValues.size()) {
            continue;
        }
        if (pot.value != shownPotValues[place]) {
            StartRoutine(CountUpPotText(lobbyPotText[place], shownPotValues[place], pot.value));
        }
        // Stored at once rather than when the count-up ends, so that a repeated message with the
        // same pot starts no second animation. With 5000 shown, a message of 5200 counts from 5000
        // to 5200, and another 5200 does nothing.
        shownPotValues[place] = pot.value;
    }
}

// The arguments are taken by value so that they live in the coroutine across its waits. The text
// can be destroyed during any wait, so the reference is tested again after each one.
engine::Routine LobbyControl::CountUpPotText(engine::Ref<ui::Text> text, std::int32_t from, std::int32_t to) {
    const int delay = engine::Random::Range(0, static_cast<int>(std::size(kCountUpDelays)));
    co_await engine::Seconds{kCountUpDelays[delay]};
    if (!text) {
        co_return;
    }
    text->GetNode().Rect().SetLocalScale({kCountUpScale, kCountUpScale, 1});
    const float start = static_cast<float>(from);
    const float span = static_cast<float>(to) - start;
    // Time is summed until it reaches 1, and the value is capped there so that a long last frame
    // cannot overshoot. From 1000 to 3000, t = 0.25 shows 1500, and t = 1.04 counts as 1 and shows
    // 3000.
    for (float t = 0; t < 1;) {
        t += engine::Time::DeltaTime();
        const float value = start + span * std::min(t, 1.0f);
        text->SetText(core::NetworkHub::FormatMoney(std::llround(value)));
        co_await engine::NextFrame{};
        if (!text) {
            co_return;
        }
    }
    // Single precision cannot hold every pot: the last step shows the exact one.
    text->SetText(core::NetworkHub::FormatMoney(to));
    text->GetNode().Rect().SetLocalScale({1, 1, 1});
}

std::optional<shell::SceneId> LobbyControl::SceneOfGame(std::string_view code) {
    for (const SceneGame& game : kSceneGames) {
        if (game.code == code) {
            return game.scene;
        }
    }
    return std::nullopt;
}

void LobbyControl::EnterGame(const std::string& code) {
    if (std::optional<shell::SceneId> scene = SceneOfGame(code)) {
        ProcessEnterGame(*scene);
        return;
    }
    core::NetworkHub::ShowAlert("Tính năng đang phát triển.", false);
}

// The stop has to come before the start, or it would cancel the load as well. It also drops a load
// still waiting for its frame, so of two calls in one frame the later scene wins. Disabling the
// lobby during that frame cancels the load too.
void LobbyControl::ProcessEnterGame(shell::SceneId scene) {
    StopAllRoutines();
    StartRoutine(LoadSceneNextFrame(scene));
}

engine::Routine LobbyControl::LoadSceneNextFrame(shell::SceneId scene) {
    co_await engine::NextFrame{};
    if (auto loader = shell::QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(scene, true);
    }
}

void LobbyControl::OpenChart(bool open) {
    // A shorter panel list moves just the panels it has, and an empty entry is skipped without
    // shifting the others to another row.
    const std::size_t panels = std::min(lobbyRtfListl.size(), std::size(kChartMoves));
    for (std::size_t i = 0; i < panels; ++i) {
        engine::Node* panel = lobbyRtfListl[i].Get();
        if (!panel) {
            continue;
        }
        tween::Tween move =
            tween::DOAnchorPos(*panel, open ? kChartMoves[i].open : kChartMoves[i].closed, kChartMoveSeconds);
        // The top-player panel appears once the game menu has finished sliding out, and not when
        // the panels move back. The callback uses nothing of the lobby and looks the overlay up
        // when it runs.
        if (open && i == 3) {
            move.OnComplete([] {
                shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
                if (overlay && shell::LoadingControl::kTopPlayerPanel < overlay->loadingGojList.size()) {
                    SetActive(overlay->loadingGojList[shell::LoadingControl::kTopPlayerPanel], true);
                }
            });
        }
    }
}

} // namespace lobby
