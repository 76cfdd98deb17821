/*
 * Runs the window from two sides: the entry reply and the round's pushes set the phase, and the
 * player's buttons change the pending bets. Both meet in `bets`, whose flags decide whether a
 * confirm may send. An accepted bet comes back through BauCuaOnBet, which updates the bets first
 * and then redraws the cells. OnShow has to reset this state before it enters, since the entry
 * reply corrects it but does not build it up from nothing. Timed work runs in numbered slots,
 * where a new routine replaces the old one.
 */
#include "games/dice/baucua/BauCuaController.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/ScrollHelper.h"
#include "games/dice/PhasePushes.h"
#include "games/dice/baucua/BauCuaBetCellEle.h"
#include "games/dice/baucua/BauCuaMessages.h"
#include "games/dice/baucua/ModulePopupUIBauCua.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/SetShown.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <limits>
#include <utility>

namespace games::dice {

using engine::SetShown;

namespace {

// Whether a push may be shown: only while the Bầu Cua window lives.
bool WindowExists() {
    return static_cast<bool>(ModulePopupUIBauCua::instance);
}

} // namespace

// The pools outlive a scene, so a later controller finds them in place and must not create them
// again.
void BauCuaController::Awake() {
    for (std::string_view pool : {kPayoutPool, kStripPool}) {
        if (!engine::Pools::Exists(std::string(pool))) {
            engine::Pools::Create(std::string(pool), true);
        }
    }
}

void BauCuaController::OnShow() {
    // Open until the entry reply says otherwise: BauCuaOnEnter lowers this flag outside the "bet"
    // phase but never raises it.
    bets.betFlags.bettingOpen = true;
    bets.betFlags.doubleAllowed = true;
    // A bet whose reply is still on its way keeps the flag: a second bet would take that reply over.
    if (!BetReplyPending()) {
        bets.betFlags.betInFlight = false;
    }
    bets.confirmedBets.fill(0);
    bets.pendingBets.fill(0);
    routineSlots = {};
    SendEnter();
}

void BauCuaController::SendEnter() {
    ClearStrip();
    round_.Enter(*this, [this](core::IncomingMessage& reply) { BauCuaOnEnter(reply); });
    RegHandler();
}

void BauCuaController::RegHandler() {
    // Handlers pair with kRoundPushes by position, for instance index 3, "BAUCUA.COMPLETED", with
    // OnCompleted. A change to one list needs the same change in the other.
    static constexpr RoundSubscription::PushHandler<BauCuaController> kHandlers[] = {
        &BauCuaController::OnPrepare,   &BauCuaController::OnUpdatePot,  &BauCuaController::OnStart,
        &BauCuaController::OnCompleted, &BauCuaController::OnShowResult, &BauCuaController::OnDivideChip,
        &BauCuaController::OnGameOver};
    round_.Subscribe(*this, kRoundPushes, kHandlers, WindowExists);
}

void BauCuaController::DelHandlers() {
    round_.Leave();
}

void BauCuaController::OnDisable() {
    DelHandlers();
    ClearPayouts();
    ClearStrip();
}

void BauCuaController::BauCuaOnEnter(core::IncomingMessage& reply) {
    baucua::EnterReply entry = baucua::ReadEnterReply(reply);
    if (entry.phase == "bet") {
        for (const engine::Ref<BauCuaBetCellEle>& cell : betCellArr) {
            if (cell) {
                cell->ReloadData();
            }
        }
        SetGeneralButtons(true);
        ShowResultStrip(true);
        ShowPlate(false);
        SetShown(seeHistoryBtn, true);
    } else {
        // OnShow raised the flag before the phase was known, so it is taken back here. The next
        // OnStart opens betting again.
        bets.betFlags.bettingOpen = false;
        SetCellsOpen(false);
        SetGeneralButtons(false);
        if (entry.phase == "waitTurn") {
            ShowNotice(std::string(kWaitText), 4);
        }
    }
    // The server's own bets show on the cells; the controller counts only what this opening confirms.
    for (int cell = 0; cell < baucua::kCellCount; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        if (BauCuaBetCellEle* ele = betCellArr[c].Get()) {
            ele->LoadData(entry.totals[c], entry.ownBets[c]);
        }
    }
    // Rows may have been added since SendEnter cleared the strip, and filling it from empty keeps
    // them from showing twice.
    ClearStrip();
    for (const std::string& animals : entry.strip) {
        if (BauCuaSessionHistoryRow* row = AddStripRow()) {
            // A die whose animal is not recognised comes back without a cell, and its icon then
            // shows nothing.
            std::array<std::optional<int>, baucua::kDiceCount> cells = baucua::ParseStripEntry(animals);
            for (int die = 0; die < baucua::kDiceCount; ++die) {
                SetDarkIcon(row->Icon(die), cells[static_cast<std::size_t>(die)]);
            }
        }
    }
    TrimStrip();
    HighlightNewestRow();
    SetMatchNumber(entry.matchNumber);
    BauCuaSetCountdown(entry.seconds);
}

void BauCuaController::OnPrepare(core::IncomingMessage& push) {
    const int seconds = ReadPhaseSeconds(push);
    ClearPayouts();
    // With the flag down CheckStake answers NothingToSend, so a confirm before the next start
    // sends nothing.
    bets.betFlags.bettingOpen = false;
    SetGeneralButtons(false);
    for (int cell = 0; cell < baucua::kCellCount; ++cell) {
        if (BauCuaBetCellEle* ele = betCellArr[static_cast<std::size_t>(cell)].Get()) {
            ele->SetButtonUsable(false);
            ele->SetMineBetValue(bets.confirmedBets[static_cast<std::size_t>(cell)]);
        }
    }
    DoAction("newgame");
    BauCuaSetCountdown(seconds);
}

// The push carries whole totals, not increases, so each one replaces the text of its cell. The
// player's own amounts are untouched.
void BauCuaController::OnUpdatePot(core::IncomingMessage& push) {
    baucua::CellAmounts totals = baucua::ReadUpdatePot(push);
    for (std::size_t cell = 0; cell < totals.size(); ++cell) {
        if (BauCuaBetCellEle* ele = betCellArr[cell].Get()) {
            ele->SetTotalValue(std::to_string(totals[cell]));
        }
    }
}

void BauCuaController::OnStart(core::IncomingMessage& push) {
    StartPush start = ReadStart(push);
    // Accept lowers this flag, so doubling works from here until the first accepted bet of the
    // match.
    bets.betFlags.doubleAllowed = true;
    bets.betFlags.bettingOpen = true;
    SetCellsOpen(true);
    SetGeneralButtons(true);
    // NewGame does not clear these amounts, and CheckStake subtracts them. With 1000 left over
    // from the last match, a new bet of 1000 would give a difference of 0 and never be sent.
    bets.confirmedBets.fill(0);
    ShowPlate(false);
    ShowResultStrip(true);
    SetShown(seeHistoryBtn, true);
    ResetLid();
    DoAction("newgame");
    BauCuaSetCountdown(start.seconds);
    SetMatchNumber(start.matchNumber);
}

void BauCuaController::OnCompleted(core::IncomingMessage& push) {
    const int seconds = ReadPhaseSeconds(push);
    bets.betFlags.bettingOpen = false;
    SetCellsOpen(false);
    SetGeneralButtons(false);
    // From here the cells show what the server accepted. An amount that was set up but not
    // confirmed disappears from its cell.
    StartInSlot(kRefreshSlot, RefreshConfirmedBets());
    // Both panels go, the strip and the statistics, which ShowResultStrip cannot do because it
    // shows one of the two. OnStart brings the strip back.
    for (const engine::Ref<engine::Node>& panel : sessionHistoryPanelArr) {
        SetShown(panel, false);
    }
    SetShown(seeHistoryBtn, false);
    ShakePlate();
    BauCuaSetCountdown(seconds);
}

void BauCuaController::OnShowResult(core::IncomingMessage& push) {
    std::string result = baucua::ReadShowResult(push);
    // Lowered again here, so that closing the bets does not depend on an earlier push having
    // arrived.
    bets.betFlags.bettingOpen = false;
    SetGeneralButtons(false);
    ShowResult(result);
}

void BauCuaController::OnDivideChip(core::IncomingMessage& push) {
    std::string payouts = baucua::ReadDivideChip(push);
    bets.betFlags.bettingOpen = false;
    for (const engine::Ref<BauCuaBetCellEle>& cell : betCellArr) {
        if (cell) {
            // Just the button is switched off. TurnOnButton(false) would also put the cover back
            // over the winning cells, where PlayIconAnim took it away.
            cell->SetButtonUsable(false);
        }
    }
    for (const baucua::Payout& payout : baucua::ParsePayouts(payouts)) {
        TextNumWin(payout.cell, payout.amount);
    }
}

void BauCuaController::OnGameOver(core::IncomingMessage& push) {
    baucua::ReadGameOver(push);
    // The first click after this shows the confirm hint once more.
    bets.betFlags.hintShown = false;
    bets.betFlags.bettingOpen = false;
    bets.confirmedBets.fill(0);
    StopSlot(kCountdownSlot);
}

// Has no wait inside, so it finishes in a single run. It reads confirmedBets when it runs, not
// when it is created.
engine::Routine BauCuaController::RefreshConfirmedBets() {
    for (std::size_t cell = 0; cell < betCellArr.size(); ++cell) {
        if (BauCuaBetCellEle* ele = betCellArr[cell].Get()) {
            ele->SetMineBetText(core::NetworkHub::FormatShortMoney(static_cast<float>(bets.confirmedBets[cell])));
        }
    }
    co_return;
}

void BauCuaController::BetPerElement(std::string_view key) {
    if (!bets.betFlags.hintShown) {
        ShowNotice(std::string(kConfirmHint), 2);
        bets.betFlags.hintShown = true;
    }
    std::optional<int> cell = baucua::CellOfKey(key);
    if (!cell) {
        return;
    }
    // Changes the local pending amount and sends nothing, so the phase is not checked here;
    // CheckStake does that at the confirm. Two clicks with a chip of 500 leave 1000 on an empty
    // cell.
    bets.AddToCell(*cell, currentBet);
    if (BauCuaBetCellEle* ele = betCellArr[static_cast<std::size_t>(*cell)].Get()) {
        ele->SetMineBetValue(bets.pendingBets[static_cast<std::size_t>(*cell)]);
    }
}

void BauCuaController::DoAction(std::string_view action) {
    if (action == "rebet") {
        bets.Rebet();
        ShowCellBets(bets.pendingBets);
    } else if (action == "doublerebet") {
        // A refused double leaves both the amounts and the cells' texts as they were.
        if (bets.DoubleRebet()) {
            ShowCellBets(bets.pendingBets);
        }
    } else if (action == "delete") {
        bets.Delete();
        ShowCellBets(bets.pendingBets);
    } else if (action == "accept") {
        Bet();
    } else if (action == "newgame") {
        for (const engine::Ref<BauCuaBetCellEle>& cell : betCellArr) {
            if (cell) {
                cell->LoadData(0, 0);
                cell->ReloadData();
                // The first of these calls already stops the pulses of all cells through their
                // common id. The rest are still needed, as each one returns its own icon to normal
                // size.
                cell->PlayIconAnim(false);
            }
        }
        // Empties the pending bets but keeps lastBets, so "rebet" can bring back a bet from an
        // earlier match.
        bets.NewGame();
    }
}

void BauCuaController::Bet() {
    baucua::StakeCheck check = bets.CheckStake(core::SessionState::Chip);
    if (std::holds_alternative<baucua::NotEnoughMoney>(check)) {
        core::NetworkHub::ShowAlert(std::string(kNotEnoughMoney), false);
        return;
    }
    // Null here means NothingToSend, since the money case returned above. The confirm then ends
    // without a message.
    const auto* stake = std::get_if<baucua::Stake>(&check);
    if (!stake) {
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    // Raised before Send, so that a callback running during the call could still lower it for
    // good. While it is up, CheckStake turns a second confirm away.
    bets.betFlags.betInFlight = true;
    // Held by both callbacks: once the connection drops them (reply, refusal, loss or deadline), the bet is over.
    auto pending = std::make_shared<int>(0);
    // The member is a weak pointer and the local one ends with this method, so just the callbacks'
    // copies keep the bet pending.
    betReply_ = pending;
    // The wire gets the differences, but `sent` is a copy of the full amounts, because Accept
    // replaces the confirmed ones with it. With 1000 confirmed and 3000 pending, 2000 is sent and
    // 3000 becomes confirmed. Clicks made later do not change the copy.
    client->Send(
        baucua::WriteBet(stake->total, stake->amounts), *this,
        [this, pending, sent = bets.pendingBets](core::IncomingMessage&) { BauCuaOnBet(sent); }, core::Reply::Awaited,
        core::Loading::Shown, [this, pending](int, const std::string&) { bets.betFlags.betInFlight = false; });
}

void BauCuaController::BauCuaOnBet(const baucua::CellAmounts& sent) {
    bets.Accept(sent);
    // Shows the pending amounts rather than `sent`, so clicks made during the wait stay visible.
    ShowCellBets(bets.pendingBets);
    ShowNotice(std::string(kBetAccepted), 2);
    bets.betFlags.betInFlight = false;
}

void BauCuaController::ShowCellBets(const baucua::CellAmounts& amounts) {
    for (std::size_t cell = 0; cell < amounts.size(); ++cell) {
        if (BauCuaBetCellEle* ele = betCellArr[cell].Get()) {
            ele->SetMineBetValue(amounts[cell]);
        }
    }
}

void BauCuaController::SetCellsOpen(bool open) {
    for (const engine::Ref<BauCuaBetCellEle>& cell : betCellArr) {
        if (cell) {
            cell->TurnOnButton(open);
        }
    }
}

void BauCuaController::SetGeneralButtons(bool usable) {
    for (const engine::Ref<ui::Button>& button : generalBtnArr) {
        if (button) {
            button->SetInteractable(usable);
        }
    }
}

void BauCuaController::SetMatchNumber(std::int32_t number) {
    if (txtSession) {
        txtSession->SetText("#" + std::to_string(number));
    }
}

void BauCuaController::OpenAnotherBet() {
    SetShown(anotherValuePanel, true);
}

void BauCuaController::SetAnotherBet(bool cancel) {
    if (cancel) {
        if (anotherIPField) {
            anotherIPField->SetText("");
        }
        currentBet = 0;
        return;
    }
    if (anotherIPField) {
        std::optional<std::int64_t> amount = baucua::ParseDecimal(anotherIPField->GetText());
        // currentBet has 32 bits, so 2147483647 is the largest amount taken. A larger one, or text
        // that gives no amount, keeps the former chip value, and the panel closes all the same.
        if (amount && *amount <= std::numeric_limits<std::int32_t>::max()) {
            currentBet = static_cast<std::int32_t>(*amount);
        }
    }
    SetShown(anotherValuePanel, false);
}

void BauCuaController::CheckActiveAnotherValue() {
    // With the panel closed the chip value must survive, so nothing is reset.
    if (!anotherValuePanel || !anotherValuePanel->ActiveSelf()) {
        return;
    }
    if (anotherIPField) {
        anotherIPField->SetText("");
    }
    // A caller that sets a new chip value has to do so after this method, or the value is lost
    // whenever the panel was open.
    currentBet = 0;
    anotherValuePanel->SetActive(false);
}

void BauCuaController::OpenPer100Times() {
    // The visible panel is the toggle's state; no separate flag records it.
    if (sessionHistoryPanelArr[1] && sessionHistoryPanelArr[1]->ActiveSelf()) {
        ShowResultStrip(true);
        return;
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage report("BAUCUA.REPORT");
        report.WriteHeader();
        client->Send(
            std::move(report), *this, [this](core::IncomingMessage& reply) { BauCuaOnReport(reply); },
            core::Reply::Awaited, core::Loading::Shown);
    }
    // The statistics open without waiting for the reply, so earlier numbers stay visible until
    // BauCuaOnReport writes the new ones.
    ShowResultStrip(false);
}

void BauCuaController::BauCuaOnReport(core::IncomingMessage& reply) {
    std::vector<std::int32_t> values = baucua::ReadReport(reply);
    // Stops at the shorter list: six values with four texts fill four, and texts without a value
    // keep what they show.
    for (std::size_t i = 0; i < values.size() && i < enumHisTxtArr.size(); ++i) {
        if (enumHisTxtArr[i]) {
            enumHisTxtArr[i]->SetText(std::to_string(values[i]));
        }
    }
}

void BauCuaController::ShowResultStrip(bool show) {
    SetShown(sessionHistoryPanelArr[0], show);
    SetShown(sessionHistoryPanelArr[1], !show);
}

void BauCuaController::ControlScrollRect() {
    if (GetNode().IsLive()) {
        StartRoutine(core::ScrollHelper::ScrollToTop(historyScroll, kScrollSeconds));
    }
}

void BauCuaController::BauCuaSetCountdown(int seconds) {
    StartInSlot(kCountdownSlot, PhaseCountdown(seconds));
}

engine::Routine BauCuaController::PhaseCountdown(int seconds) {
    // Counts down to 0 inclusive: 3 seconds write 3, 2, 1 and 0, with a wait after each. A
    // negative start writes nothing.
    for (int t = seconds; t >= 0; --t) {
        if (coolDownTxt) {
            coolDownTxt->SetText("00:" + core::NetworkHub::FormatMoney(t));
        }
        co_await engine::Seconds{1};
    }
}

void BauCuaController::ShowNotice(std::string text, float seconds) {
    if (!notiPanel) {
        return;
    }
    if (auto* line = notiPanel->GetComponentInChildren<ui::Text>(true)) {
        line->SetText(std::move(text));
    }
    notiPanel->SetActive(true);
    // Reusing the slot cancels the hide timer of the notice before. Otherwise a 4-second notice
    // replaced after 3 seconds would hide its successor 1 second later.
    StartInSlot(kNoticeSlot, HideNoticeAfter(seconds));
}

engine::Routine BauCuaController::HideNoticeAfter(float seconds) {
    co_await engine::Seconds{seconds};
    SetShown(notiPanel, false);
}

void BauCuaController::StartInSlot(int slot, engine::Routine routine) {
    // The old routine stops even if the node is not live and the new one cannot start, so two
    // countdowns never write to the same text.
    StopSlot(slot);
    if (GetNode().IsLive()) {
        routineSlots[static_cast<std::size_t>(slot)] = StartRoutine(std::move(routine));
    }
}

void BauCuaController::StopSlot(int slot) {
    engine::RoutineHandle& handle = routineSlots[static_cast<std::size_t>(slot)];
    if (IsRunning(handle)) {
        StopRoutine(handle);
    }
    // The handle is emptied even when its routine had already ended, so an unused slot holds no
    // old handle.
    handle = {};
}

} // namespace games::dice
