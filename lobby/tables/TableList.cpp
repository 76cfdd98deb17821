/*
 * Runs the card-game table list: it brings the player down to a zone on the server, asks for the
 * bet levels and shows them as buttons. A pressed bet starts a chain in which each reply triggers
 * the next request: enter the zone, list its tables, pick an open one at random, read its rules,
 * enter it and load the game scene. With no open table it creates one instead. The steps share the
 * zone, bet and table id through SessionState, and the bet amounts and chosen index through
 * fields, so the order of writes and requests matters.
 */
#include "lobby/tables/TableList.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/services/EventBusShortcuts.h"
#include "core/services/KeepFirstInstance.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "lobby/lobby/AvatarElement.h"
#include "lobby/tables/CardGames.h"
#include "lobby/tables/TableListWire.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/text/Utf8.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/scenes/SceneManager.h"
#include "shell/sound/SoundType.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <any>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lobby {
namespace {

using core::SessionState;

// What a table scene writes into CurrentPlace after the server removed the player from the table.
constexpr std::array<std::string_view, 4> kKickMarkers{"PhomK", "TLMNK", "MauBinhK", "XocDiaK"};

// Only an exact match counts: "TLMNK" is a removal, while "TLMN", the marker of an ordinary
// return, is not.
bool IsKickMarker(std::string_view place) {
    for (std::string_view marker : kKickMarkers) {
        if (place == marker) {
            return true;
        }
    }
    return false;
}

std::string_view PlaceName(shell::SceneId id) {
    return shell::SceneName(id);
}

// A whole decimal int32, as the server writes the rule; anything else is no number.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // The whole text must be used up: "12a" stops at the letter and is refused, as are "+5", a
    // leading space and a value beyond int32. "-5" is accepted.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void TableList::Awake() {
    // A second list only marks itself rejected; Start and OnDestroy test that flag, so it sends
    // nothing and leaves the kept instance alone.
    if (!core::KeepFirstInstance(instance, *this)) {
        rejected_ = true; // the first table list stays the one
        return;
    }
    if (TabList) {
        TabList->SetActive(true);
    }
    betButtons.clear();
    if (betContainPos) {
        for (std::size_t i = 0; i < betContainPos->ChildCount(); ++i) {
            // A child without a CanvasGroup still takes a slot, so a button's index stays equal to
            // its bet index; ShowBetButtons skips the empty slot.
            betButtons.emplace_back(betContainPos->Child(i)->GetComponent<ui::CanvasGroup>());
        }
    }
}

void TableList::Start() {
    if (rejected_) {
        return;
    }
    if (avatarControl) {
        avatarControl->LoadData();
    }
    if (auto* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    // Counts characters, not bytes: a name of the single letter "ậ" takes three bytes in UTF-8 but
    // still counts as 1. Below this point come the requests and the invitation listener.
    if (text::CodePointCount(SessionState::UserName) <= 1) {
        return; // not signed in: the screen stays idle
    }
    if (gameNameFull) {
        gameNameFull->SetText(SessionState::CurrentGameTitle);
    }
    if (!SessionState::KickMessage.empty()) {
        core::NetworkHub::ShowAlert(SessionState::KickMessage, false);
        // Cleared once shown, so the next visit to the list does not repeat it.
        SessionState::KickMessage.clear();
    }
    loadData();
    core::EventBusShortcuts::RegisterListener(
        *this, core::UiEventId::AcceptInviteAtCardGame, [this](engine::Component*, const std::any& parameter) {
            // The pointer form of any_cast gives null for a wrong type instead of throwing, which
            // leads to the warning below.
            if (auto* invite = std::any_cast<shell::InviteCardGameData>(&parameter)) {
                OnInviteReceived(*invite);
            } else {
                engine::Log::Warning("TableList: an invitation event without an invitation");
            }
        });
}

// Times the block that enterTable sets. It ends after transitionSeconds whether or not the server
// has answered, so a lost reply cannot lock the bet buttons for good.
void TableList::Update(float deltaTime) {
    if (!transitionRunning) {
        return;
    }
    transitionElapsed += deltaTime;
    if (transitionElapsed > transitionSeconds) {
        StopTransition();
    }
}

void TableList::StopTransition() {
    ready = true;
    transitionRunning = false;
    if (transPanel) {
        transPanel->SetActive(false);
    }
}

void TableList::OnDestroy() {
    // Only the kept instance clears the shared pointer; a destroyed duplicate must not take it
    // away from the live list.
    if (!rejected_ && instance.Get() == this) {
        instance.Reset();
    }
}

void TableList::SendAwaiting(core::CommandMessage message, core::MessageHandler onReply) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return; // the flow stops where it is
    }
    client->Send(std::move(message), *this, std::move(onReply), core::Reply::Awaited, core::Loading::Shown);
}

void TableList::Send(core::CommandMessage message, void (TableList::*onReply)(core::IncomingMessage&)) {
    SendAwaiting(std::move(message), [this, onReply](core::IncomingMessage& reply) { (this->*onReply)(reply); });
}

void TableList::SendOnly(core::CommandMessage message) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(std::move(message), core::Loading::Shown);
    }
}

void TableList::loadData() {
    if (auto* overlay = shell::LoadingControl::instance.Get()) {
        overlay->invitations.hasSendInvite = false;
    }
    getBetAmtList();
}

// CurrentPlace tells how deep the player stands on the server. From the lobby it takes two steps
// down, into the game and then into zone "0"; after a removal one step; with any other value, such
// as "Phom" after a normal return, none.
void TableList::getBetAmtList() {
    const std::string& place = SessionState::CurrentPlace;
    if (place == PlaceName(shell::SceneId::Lobby)) {
        Send(tablewire::EnterChildPlace(SessionState::CurrentGameCode), &TableList::EnterFirstZone);
    } else if (IsKickMarker(place)) {
        // A removed player stands at the game's level: down to its first zone again.
        SendAwaiting(tablewire::EnterChildPlace("0"), [this](core::IncomingMessage&) { RequestBetAmounts(); });
    } else {
        RequestBetAmounts();
    }
}

void TableList::EnterFirstZone(core::IncomingMessage&) {
    SendAwaiting(tablewire::EnterChildPlace("0"), [this](core::IncomingMessage&) { RequestBetAmounts(); });
}

void TableList::enterchild(std::string_view child) {
    SendOnly(tablewire::EnterChildPlace(child));
}

void TableList::RequestBetAmounts() {
    // Emptied before the request, so until the reply arrives HasBetIndex refuses every index and
    // no old amount is used.
    betAmounts.clear();
    Send(tablewire::ListBetAmounts(), &TableList::OnBetAmounts);
    if (auto* overlay = shell::LoadingControl::instance.Get()) {
        overlay->GetCurrentPath();
    }
}

// The amounts are stored first because the buttons read them. A waiting invitation is handled
// last, when the bets are in place.
void TableList::OnBetAmounts(core::IncomingMessage& reply) {
    tablewire::BetLevels levels = tablewire::ReadBetLevels(reply);
    betAmounts = std::move(levels.amounts);
    ShowBetButtons(levels.enabled);
    SetBetSliderRange();
    if (SessionState::InvitePending) {
        // Reset before the invitation is processed, so a later reload of the bets does not handle
        // it again.
        SessionState::InvitePending = false;
        ProcessAcceptInvite();
    }
}

void TableList::ShowBetButtons(const std::vector<std::int32_t>& enabled) {
    // Bets beyond the buttons stay in betAmounts for the create-table panel and invitations; buttons beyond the
    // bets are hidden, as no bet stands behind them.
    for (std::size_t i = 0; i < betButtons.size(); ++i) {
        ui::CanvasGroup* button = betButtons[i].Get();
        if (!button) {
            continue;
        }
        engine::Node& node = button->GetNode();
        const bool hasBet = i < betAmounts.size();
        node.SetActive(hasBet);
        if (!hasBet) {
            continue;
        }
        if (auto* amount = node.GetComponentInChildren<ui::Text>(true)) {
            amount->SetText(core::NetworkHub::FormatShortMoneyKM(static_cast<float>(betAmounts[i]), true));
        }
        // A bet without an enabled flag counts as closed: its button stays visible at half
        // strength but cannot be pressed.
        const bool open = i < enabled.size() && enabled[i] == 1;
        button->SetAlpha(open ? 1.0f : 0.5f);
        button->SetInteractable(open);
    }
}

// Starts quick play for a bet button. Presses are ignored while an earlier transition still runs,
// so two chains do not start side by side.
void TableList::enterTable(std::int32_t code) {
    if (!ready || (transPanel && transPanel->ActiveSelf())) {
        return;
    }
    transitionElapsed = 0;
    transitionRunning = true;
    ready = false;
    if (transPanel) {
        transPanel->SetActive(true);
    }
    // The code packs the zone in the tens and the button in the units: 23 gives zone 2 and a bet
    // index of 3 + 2 * kBetsPerZone.
    const std::int32_t zone = code / 10;
    SessionState::CurrentZone = zone;
    chosenBetIndex = code % 10 + zone * kBetsPerZone;
    SessionState::ClientMode = 0;
    Send(tablewire::EnterSiblingPlace(zone), &TableList::OnZoneEntered);
}

void TableList::OnZoneEntered(core::IncomingMessage&) {
    getTableData(chosenBetIndex);
    SessionState::QuickPlayBetIndex = chosenBetIndex;
}

void TableList::getTableData(std::int32_t betIndex) {
    SendAwaiting(tablewire::ListZoneTables(SessionState::CurrentZone),
                 [this, betIndex](core::IncomingMessage& reply) { OnQuickPlayTables(betIndex, reply); });
}

void TableList::OnQuickPlayTables(std::int32_t betIndex, core::IncomingMessage& reply) {
    const std::vector<tablewire::ZoneTableRow> rows = tablewire::ReadZoneTables(reply);
    const int seats = SeatsOf(SessionState::CurrentGameCode);
    std::vector<TableListEntry> open;
    for (const tablewire::ZoneTableRow& row : rows) {
        // Skips locked tables, full ones and those with another bet. For "poker" with 9 seats, a
        // table with 8 taken is kept and one with 9 is not.
        if (row.locked == 1 || row.slotCount >= seats || row.betIndex != betIndex) {
            continue;
        }
        open.push_back(
            {row.tableId, row.tableName, row.tableType, AmountAt(row.betIndex), row.slotCount, row.waiting == 1, 0});
    }
    if (!open.empty()) {
        getTableData(open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))], "");
        return;
    }
    // No table fits, so the player opens one with the same bet and the quick-play rules.
    SendAwaiting(tablewire::CreateRule(betIndex, QuickPlayRules(SessionState::CurrentGameCode, MaxBetStep())),
                 [this, betIndex](core::IncomingMessage& created) { OnCreateRuleReply(betIndex, created); });
}

void TableList::getTableData(const TableListEntry& entry, const std::string& password) {
    // The entry and password are copied into the handler, because the caller's list of tables is
    // gone when the reply arrives.
    SendAwaiting(tablewire::GetTableData(CurrentTablePath(std::to_string(entry.tableId))),
                 [this, entry, password](core::IncomingMessage& reply) { OnTableData(entry, password, reply); });
}

void TableList::OnTableData(const TableListEntry& entry, const std::string& password, core::IncomingMessage& reply) {
    for (const TableRule& rule : tablewire::ReadTableDataRules(reply)) {
        // Only maxBet matters here; when the table has no such rule, SessionState::MaxBet keeps
        // its value.
        if (rule.key != "maxBet") {
            continue;
        }
        if (std::optional<std::int32_t> maxBet = ParseInt32(rule.value)) {
            SessionState::MaxBet = *maxBet;
        } else {
            engine::Log::Warning("TableList: the table's maxBet \"" + rule.value + "\" is no number; MaxBet stays " +
                                 std::to_string(SessionState::MaxBet));
        }
    }
    // The id and bet are recorded before entry is requested: the path below is built from the id,
    // and the table scene may read the bet as it is built.
    SessionState::CurrentTableId = std::to_string(entry.tableId);
    SessionState::CurrentBet = std::to_string(entry.tableAmt);
    chosenAmount = entry.tableAmt;
    requestEnterPlace(CurrentTablePath(SessionState::CurrentTableId), password);
}

void TableList::requestEnterPlace(const std::string& path, const std::string& password) {
    SessionState::RequestedClientMode = enterMode;
    SendAwaiting(tablewire::EnterPlace(path, password, enterMode), [this](core::IncomingMessage&) { LoadGameScene(); });
}

void TableList::LoadGameScene() {
    const CardGame* game = FindCardGame(SessionState::CurrentGameCode);
    // A game code that is not served has no table scene, so the player stays on this screen.
    if (!game) {
        return;
    }
    StartRoutine(LoadTableSceneNextFrame(game->tableScene));
}

engine::Routine TableList::LoadTableSceneNextFrame(shell::SceneId scene) {
    // The load begins one frame later, outside the reply handler that started this routine.
    co_await engine::NextFrame{};
    SessionState::CurrentPlace = PlaceName(shell::SceneId::TableList);
    if (auto loader = shell::QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(scene, false);
    }
}

void TableList::OnCreateRuleReply(std::int32_t betIndex, core::IncomingMessage& reply) {
    if (tablewire::ReadCreatedTableId(reply).empty()) {
        return; // no table was made: the player stays in the list
    }
    // The player made the table and is in it already: no ENTER_PLACE.
    SessionState::CurrentBet = std::to_string(AmountAt(betIndex));
    LoadGameScene();
}

void TableList::EnterParentPlace() {
    SessionState::ClientMode = 0;
    // Both modes go back to 0 before the message is built, as it carries ClientMode.
    SessionState::RequestedClientMode = 0;
    SendOnly(tablewire::EnterParentPlace(SessionState::ClientMode));
}

void TableList::OnClickBack() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    // Up from the zone and from the game.
    EnterParentPlace();
    EnterParentPlace();
    // CurrentPlace names the screen being left, not the lobby that is about to load.
    SessionState::CurrentPlace = PlaceName(shell::SceneId::TableList);
    SessionState::InCardGame = false;
    if (auto popups = shell::PopupManager::Instance()) {
        popups->HidePopup(shell::PopupType::TaiXiu);
    }
    if (auto loader = shell::QJSceneManager::SceneManager::Instance()) {
        loader->LoadScene(shell::SceneId::Lobby, true);
    }
}

void TableList::OnClickSetting() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::Setting);
    }
}

// The zone comes from SessionState, so CurrentZone must already be that of the table.
std::string TableList::CurrentTablePath(std::string_view tableId) const {
    return tablewire::TablePath(SessionState::CurrentGameCode, SessionState::CurrentZone, tableId);
}

bool TableList::HasBetIndex(std::int32_t betIndex) const {
    // The sign is tested first, since a negative index would turn into a huge one in the cast.
    return betIndex >= 0 && static_cast<std::size_t>(betIndex) < betAmounts.size();
}

std::int32_t TableList::AmountAt(std::int32_t betIndex) const {
    // An unknown index gives 0: with three amounts loaded, index 2 is the last real one and 3
    // yields 0.
    return HasBetIndex(betIndex) ? betAmounts[static_cast<std::size_t>(betIndex)] : 0;
}

} // namespace lobby
