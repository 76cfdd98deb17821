#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/overlay/CoinFlights.h"
#include "shell/overlay/OverlayChatBox.h"
#include "shell/overlay/PlayerInfoPanel.h"
#include "shell/overlay/TableInvitations.h"
#include "shell/ui/WindowDragState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/GameSocket.h"

namespace core {
class CommandMessage;
} // namespace core

namespace engine {
class Node;
}

namespace ui {
class Button;
class Text;
} // namespace ui

namespace shell {

class Purchaser;

// The persistent overlay of a signed-in session. The Loading scene holds it; it lives on through every scene
// change until the disconnect routine ends the session. Screens reach it through `instance`:
//
//     if (auto* overlay = LoadingControl::instance.Get()) { overlay->GetCurrentPath(); }
//
// It carries the store purchase component, the mini-game dock (on `miniContain`), the notice banner, the
// built-in avatars and the picture sets that the tables, chat and seats share, and the player's place path on
// the server. Main thread.
class LoadingControl : public engine::Component {
public:
    // The live overlay; empty before the first one and once it is destroyed.
    static inline engine::Ref<LoadingControl> instance;
    // A drag handle is being dragged; the one flag the drag handles keep (WindowDragState).
    static inline bool& isDragging = WindowDragState::isDragging;

    static constexpr std::int32_t CHANNEL_GENERAL = 1;
    static constexpr std::int32_t CHANNEL_GROUP = 0;
    static constexpr std::int32_t CHANNEL_TABLE = 4;
    static constexpr std::int32_t CHANNEL_PRIVATE = 5;
    static constexpr std::int32_t TYPE_EMOTICON = 1;
    static constexpr std::int32_t TYPE_QUICK_MESSAGE = 2;

    // Indices of `loadingGojList` that other screens open.
    static constexpr std::size_t kRechargePanel = 7;
    static constexpr std::size_t kSettingPanel = 17;
    static constexpr std::size_t kChatPanel = 18;
    static constexpr std::size_t kTopPlayerPanel = 24;
    static constexpr std::size_t kSlotGuidePanel = 26;

    // The store purchase component on the overlay's own object, looked up at creation.
    engine::Ref<Purchaser> purchaser;
    // Carries the mini-game dock's component; inactive until the overlay's first frame.
    engine::Ref<engine::Node> miniContain;
    // The dock's visible button; screens that cover the whole screen hide it while they are open.
    engine::Ref<engine::Node> miniGameButton;
    // The overlay's panels by index (see the k...Panel indices); unused indices are empty.
    std::vector<engine::Ref<engine::Node>> loadingGojList;
    // 2: the banner text's rectangle, 3: the notice banner.
    std::vector<engine::Ref<engine::Node>> ldRtfs;
    // 11: the confirm dialog's question, 13: the banner's text.
    std::vector<engine::Ref<ui::Text>> ldTextList;
    // 1: the confirm dialog's confirm button (the dialog is its grandparent).
    std::vector<engine::Ref<ui::Button>> ldBtns;
    // The rules text of the beautiful-hand event.
    engine::Ref<ui::Text> theleText;

    // Pictures by sprite name. `ldSpriteList` entry 1 is the default avatar.
    std::vector<std::string> avaSpriteLs;
    std::vector<std::string> ldSpriteList;
    std::vector<std::string> emojiChatSprArr;
    std::vector<std::string> cardSpriteArr;
    std::string hideCardImg;

    // The card tables' flying coins (`coin`, `flyingCoins`).
    CoinFlights coinFlights{*this};

    // The chat box with its private-message list.
    OverlayChatBox chat{*this};

    // Invitations to the player's table and the accepted invitation.
    TableInvitations invitations{*this};
    // The small panel of another seated player.
    PlayerInfoPanel playerInfo{*this};

    // The player's place on the server, its levels joined with "." ("Lobby"); set by "GET_CURRENT_PATH".
    std::string _CurrentPath;

    // The notification box with the disconnect text; its OK ends the session (ProcessDisconnect).
    void ShowDisconnectPanel();
    // The one road back after a lost connection or a logout: closes every popup and the dock (which says
    // "TAIXIU.EXIT" while there is a client), closes the socket the logout way (no second dialog), drops the
    // client, clears the in-process listeners and the session, destroys the object pools, rebuilds and
    // re-registers the popups, loads the first scene through the loading screen and destroys the overlay.
    void ProcessDisconnect();

    // The built-in avatar of a player id: the id's low 32 bits modulo the number of built-in avatars, never
    // negative; the default avatar when there are none.
    std::string GetAvatarImage(std::int64_t playerId) const;
    const std::string& DefaultAvatar() const;

    // Asks the server for the player's place and keeps it in `_CurrentPath`; nothing without a client.
    void GetCurrentPath();
    // Reloads the own name, chips and phone number into the session, as after an in-app web page.
    void ReloadInfoPlayerAfterCloseWebView();

    // The jackpot notice: the four texts show exactly as the server sent them. A notice while one shows
    // replaces it; the banner hides 9 s after the latest.
    void showNotifyAll(const std::string& playerName, const std::string& gameName, const std::string& betLevel,
                       const std::string& amount);
    // Slides the banner in, or out and hides it.
    void openNotifyAll(bool show);

    // See CoinFlights.
    void flyCoins(const std::string& kind, int count, engine::Vec2 start, engine::Vec2 end, float unused, float delay,
                  engine::Node* parent) {
        coinFlights.flyCoins(kind, count, start, end, unused, delay, parent);
    }
    void delCoins(engine::Node* parent) { coinFlights.delCoins(parent); }

    // One page of older private messages of the peer; see OverlayChatBox.
    void RequestPmMessages(std::int64_t peer) { chat.RequestPmMessages(peer); }

    // See TableInvitations.
    void sendInvite() { invitations.sendInvite(); }
    void CatchInviteCardgame(const InviteCardGameData& invite) { invitations.CatchInviteCardgame(invite); }
    const std::optional<InviteCardGameData>& GetInviteData() const { return invitations.GetInviteData(); }

    // See PlayerInfoPanel.
    void showPlayerInfo(const std::string& nickname, std::int64_t chip, std::int64_t secondMoney, std::int64_t playerId,
                        bool isFriend, const std::string& avatar, const std::string& mode) {
        playerInfo.showPlayerInfo(nickname, chip, secondMoney, playerId, isFriend, avatar, mode);
    }
    void closeSmallInfo(bool closeBlackPanel) { playerInfo.closeSmallInfo(closeBlackPanel); }

    // Waits 0.5 s of game time; the card tables start it when they open.
    engine::Routine _start();
    // The tables' chat button: the overlay shows no chat of its own for them.
    void showChatBox(std::int32_t channel);
    void openSettingPanel();
    // The application's target frame rate.
    void changeVisibility(std::int32_t frameRate);

    // Sends through the client with the overlay as the reply's owner; nothing without a client.
    void Send(const core::CommandMessage& message, core::MessageHandler onReply, core::Reply reply,
              core::Loading loading);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The dock's close: its Tài Xỉu handlers removed and "TAIXIU.EXIT" sent while there is a client.
    void CloseDock();
    // Closes an open socket the logout way and drops the client from the hub at once.
    static void CloseClientForLogout();
    void OnCurrentPath(core::IncomingMessage& reply);
    void OnPlayerProfile(core::IncomingMessage& reply);
    bool rejected_ = false; // a second overlay, destroying itself
};

} // namespace shell
