#pragma once

#include "core/net/GameSocket.h"
#include "lobby/tables/TableListEntry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/overlay/InviteCardGameData.h"
#include "shell/scenes/SceneId.h"
#include "shell/ui/NoticeType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class CommandMessage;
class IncomingMessage;
} // namespace core

namespace engine {
class Node;
}

namespace ui {
class CanvasGroup;
class Slider;
class Text;
class Toggle;
} // namespace ui

namespace lobby {

class AvatarElement;

// The scene between the lobby and a card table, for the game of SessionState::CurrentGameCode. It walks the
// server's place tree down to the game's zones, shows the game's bets as quick-play buttons, finds a table with
// a free seat at the chosen bet or creates one (the create-table panel makes one with the player's own rules),
// and loads the game's table scene without the loading screen. It also takes table invitations and leads back
// to the lobby.
//
// Places are paths joined with ".": "Lobby", the game code, the zone (a bet index / 4), the table id. A table
// scene returns here by writing its marker into SessionState::CurrentPlace ("Phom", "TLMN", "MauBinh", "XocDia",
// "Xito", or "PhomK", "TLMNK", "MauBinhK", "XocDiaK" after the server removed the player) and loading TableList.
// Main thread.
class TableList : public engine::Component {
public:
    // The live table list; empty once it is destroyed.
    static inline engine::Ref<TableList> instance;

    static constexpr std::array<std::int32_t, 6> maxBetSteps{10, 50, 100, 200, 500, 1000};
    static constexpr std::int32_t enterMode = 1;
    static constexpr float transitionSeconds = 2;
    // Each zone holds four bets.
    static constexpr std::int32_t kBetsPerZone = 4;

    // Set in the scene.
    engine::Ref<AvatarElement> avatarControl;
    engine::Ref<ui::Text> gameNameFull;
    engine::Ref<engine::Node> TabList;
    engine::Ref<engine::Node> transPanel;
    // Its children are the quick-play bet buttons, one per bet index in child order, each with a canvas group
    // and a text child.
    engine::Ref<engine::Node> betContainPos;
    // The create-table panel: [0] the bet slider, [1] the max-bet slider.
    std::array<engine::Ref<ui::Slider>, 2> slider;
    // [0] the bet slider's value text, [1] the max-bet slider's.
    std::array<engine::Ref<ui::Text>, 2> sliderTxt;
    // [0] the bet slider's value bubble, [1] the panel's sliding body (its parent is the panel's root), [2] the
    // max-bet slider's value bubble.
    std::array<engine::Ref<engine::Node>, 3> sliderRtf;
    // [0] the four-seat toggle of a Tiến Lên table; the parent of its parent is the toggle's group.
    std::array<engine::Ref<ui::Toggle>, 1> tog;

    // Every bet amount of the game by bet index, also those beyond the bet buttons.
    std::vector<std::int32_t> betAmounts;
    std::vector<engine::Ref<ui::CanvasGroup>> betButtons;
    bool ready = true;
    bool transitionRunning = false;
    float transitionElapsed = 0;
    std::int32_t chosenBetIndex = 0;
    std::int32_t chosenAmount = 0;

    // Quick play from a bet button: `code` is the zone in its tens and the place in the zone (0 to 3) in its
    // units, so the bet index is zone × 4 + place.
    void enterTable(std::int32_t code);
    // The bet button code of a bet index.
    static std::int32_t ButtonCode(std::int32_t betIndex) {
        return betIndex / kBetsPerZone * 10 + betIndex % kBetsPerZone;
    }

    void OnClickBack();
    void OnClickSetting();
    // Moves into a child place; the reply is not waited for.
    void enterchild(std::string_view child);
    // The zone's tables for a quick play at this bet index.
    void getTableData(std::int32_t betIndex);
    // The data of one table, then its entry.
    void getTableData(const TableListEntry& entry, const std::string& password);
    void requestEnterPlace(const std::string& path, const std::string& password);
    // The invitation that the overlay kept when the player accepted it in the lobby.
    void ProcessAcceptInvite();
    // The arrival step: the overlay's invitation cooldown cleared, then the moves down to the game's zone.
    void loadData();

    // The create-table panel.
    void showCreateTablePanels(bool show);
    void changeSliderValue(bool up);
    void changeSliderValue2(bool up);
    // "chonmuccuoc" for the bet slider, "cuoctoida" for the max-bet slider.
    void sliderChanged(std::string_view which);
    void createTalbe();

protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    // Sends with a reply handler bound to this list; nothing without a client.
    void Send(core::CommandMessage message, void (TableList::*onReply)(core::IncomingMessage&));
    void SendAwaiting(core::CommandMessage message, core::MessageHandler onReply);
    // Sends with no reply awaited; nothing without a client.
    static void SendOnly(core::CommandMessage message);

    void getBetAmtList();
    void EnterFirstZone(core::IncomingMessage& reply);
    void RequestBetAmounts();
    void OnBetAmounts(core::IncomingMessage& reply);
    void ShowBetButtons(const std::vector<std::int32_t>& enabled);
    void StopTransition();
    void OnZoneEntered(core::IncomingMessage& reply);
    void OnQuickPlayTables(std::int32_t betIndex, core::IncomingMessage& reply);
    void OnTableData(const TableListEntry& entry, const std::string& password, core::IncomingMessage& reply);
    void LoadGameScene();
    engine::Routine LoadTableSceneNextFrame(shell::SceneId scene);
    void OnCreateRuleReply(std::int32_t betIndex, core::IncomingMessage& reply);
    void EnterParentPlace();
    std::string CurrentTablePath(std::string_view tableId) const;

    // Invitations.
    void OnInviteReceived(const shell::InviteCardGameData& invite);
    // The notice whose yes (or OK) accepts the invitation.
    void AskToJoin(std::string question, shell::NoticeType type, const shell::InviteCardGameData& invite);
    // The player said yes: the invitation's game is checked against the current one first.
    void AcceptInviteChecked(const shell::InviteCardGameData& invite);
    void AcceptInvite(const shell::InviteCardGameData& invite);
    void SwitchToInvitedGame(const shell::InviteCardGameData& invite);
    bool HasBetIndex(std::int32_t betIndex) const;
    // The amount of a bet index; 0 outside the list.
    std::int32_t AmountAt(std::int32_t betIndex) const;
    std::string FormattedAmount(std::int32_t betIndex) const;

    // The create-table panel.
    void SendCreateRule(std::int32_t betIndex);
    void HideCreateTablePanel();
    void SetBetSliderRange();
    std::int32_t MaxBetStep() const;
    engine::Node* CreatePanelRoot() const;

    bool rejected_ = false; // a second table list, destroying itself
};

} // namespace lobby
