/*
 * Runs one player's view of the round: it enters the game, listens to the server's pushes and
 * turns them into texts, timers and phases. Show leads to SendEnter, whose reply fills the window
 * through ShowEntry; from then on the pushes move it from phase to phase through TaiXiuSetPhase.
 * The routines share secondsLeft, isBetPhase and the stored handles, so a timer is stopped before
 * a new one replaces it. Disabling the object unsubscribes and stops all of it, while Close just
 * tells the dock.
 */
#include "games/dice/taixiu/TXControl.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "games/dice/PhasePushes.h"
#include "games/dice/taixiu/ModulePopupUITaiXiu.h"
#include "games/dice/taixiu/TaiXiuHistoryUIControl.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SetShown.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/sound/SoundNewManager.h"

#include <cstdlib>
#include <utility>

namespace games::dice {

using engine::SetShown;

namespace {

using taixiu::kTai;
using taixiu::kXiu;

constexpr int kCaptionSize = 40;
constexpr int kWaitingCaptionSize = 25;

std::string Thousands(std::int64_t value) {
    return core::NetworkHub::FormatThousands(std::to_string(value));
}

// Any value other than kTai reads as Xỉu, so the gate has to be checked beforehand, as OnRefund
// does with GateOf.
std::string GateName(int gate) {
    return gate == kTai ? "Tài" : "Xỉu";
}

// Whether a push may be shown: only while the Tài Xỉu window lives.
bool WindowExists() {
    return static_cast<bool>(ModulePopupUITaiXiu::instance);
}

} // namespace

void TXControl::Awake() {
    // The strip's pool may exist from an earlier window, so it is created just once.
    if (!engine::Pools::Exists(kStripPool)) {
        engine::Pools::Create(kStripPool, true);
    }
}

void TXControl::Show() {
    if (shell::MiniGameControl* dock = shell::MiniGameControl::Current()) {
        dock->OnEnableTX();
    }
    // Nothing is known of the phase until the entry reply arrives, and timers of an earlier
    // showing must not write over the fresh state.
    phaseName.reset();
    Stop(countdown_);
    Stop(diceReveal_);
    SendEnter();
    ShowSqueezeIcon();
    EleZoomInOut();
}

void TXControl::Close() {
    if (shell::MiniGameControl* dock = shell::MiniGameControl::Current()) {
        dock->OnDisableTX();
    }
}

void TXControl::CloseAllChildPanel() {
    // The history panel is closed through its own click handler, and only when it is open, so that
    // handler does not run for a panel already hidden.
    if (TaiXiuHistoryUIControl* history = historyPanel.Get(); history && history->GetNode().ActiveSelf()) {
        history->OnClickClose();
    }
    SetShown(helpPanel, false);
    SetShown(panelMatInfor, false);
    CloseEntry();
}

void TXControl::OpenHelp(bool show) {
    SetShown(helpPanel, show);
}

void TXControl::OnClickHistory() {
    if (TaiXiuHistoryUIControl* history = historyPanel.Get()) {
        history->Show();
    }
}

void TXControl::SendEnter() {
    // The board is cleared before the request goes out, so figures of an earlier visit do not
    // stand there while the reply is awaited.
    ResetMatch();
    round_.Enter(*this, [this](core::IncomingMessage& reply) { LoadData(reply); });
    RegHandler();
}

void TXControl::RegHandler() {
    // The handlers carry no push names of their own: they are handed over beside kRoundPushes, so
    // the order here must follow the order there. WindowExists goes along as the condition for
    // showing a push.
    static constexpr RoundSubscription::PushHandler<TXControl> kHandlers[] = {
        &TXControl::OnUpdatePot, &TXControl::OnPrepare,    &TXControl::OnStart,      &TXControl::OnSellGate,
        &TXControl::OnRefund,    &TXControl::OnShowResult, &TXControl::OnDivideChip, &TXControl::OnGameOver};
    round_.Subscribe(*this, kRoundPushes, kHandlers, WindowExists);
}

void TXControl::DelHandlers() {
    round_.Leave();
}

void TXControl::OnDisable() {
    // Bets not sent yet stay with the window that leaves the game.
    betsWaiting_.clear();
    betAwaited_ = false;
    DelHandlers();
    StopAllRoutines();
    // StopAllRoutines has ended the routines behind these handles. Emptying them keeps a later
    // Stop from acting on a routine that is gone.
    countdown_ = diceReveal_ = ring_ = resultCountdown_ = messageTimer_ = markerPulse_ = {};
    ClearStrip();
}

void TXControl::LoadData(core::IncomingMessage& reply) {
    ShowEntry(taixiu::ReadEnterReply(reply));
}

// Builds the whole view from the entry reply, whatever phase the match is in. The countdown is
// started before the phase is set, the same order the phase pushes use.
void TXControl::ShowEntry(const taixiu::EnterReply& entry) {
    ShowFigures(entry.figures);
    // The server's own bets of this match are where the acknowledged bets count on from, so that a bet made
    // after the window was closed across a match shows the gate's true total.
    matchOwnTotal = 0;
    // A gate's number is added to a base position to find its text and its state slot. Own bets of
    // 300 on one gate and 200 on the other give a matchOwnTotal of 500.
    for (int gate : {kTai, kXiu}) {
        SetText(kOwnBetText + gate, Thousands(entry.ownBets[gate]));
        TaiXiuBetState[kOwnBet + gate] = entry.ownBets[gate];
        matchOwnTotal += entry.ownBets[gate];
    }
    RebuildStrip(entry.recentResults);
    SetText(kMatchText, "#" + std::to_string(entry.matchNumber));
    TaiXiuSetCountdown(entry.seconds);
    // A player who enters while a result shows sees the waiting caption, not an empty one.
    TaiXiuSetPhase(entry.phase == "waitTurn" ? "default" : entry.phase);
}

void TXControl::ShowFigures(const taixiu::PotFigures& figures) {
    for (int gate : {kTai, kXiu}) {
        SetText(kPlayersText + gate, Thousands(figures.players[gate]));
        SetText(kPotText + gate, Thousands(figures.pots[gate]));
    }
}

void TXControl::OnUpdatePot(core::IncomingMessage& push) {
    ShowFigures(taixiu::ReadUpdatePot(push));
}

void TXControl::OnPrepare(core::IncomingMessage& push) {
    int seconds = ReadPhaseSeconds(push);
    TaiXiuSetCountdown(seconds);
    TaiXiuSetPhase("prepare");
}

void TXControl::OnStart(core::IncomingMessage& push) {
    // The push is read in full before anything on show changes.
    StartPush start = ReadStart(push);
    TaiXiuSetCountdown(start.seconds);
    SetText(kMatchText, "#" + std::to_string(start.matchNumber));
    TaiXiuSetPhase("bet");
}

void TXControl::OnSellGate(core::IncomingMessage& push) {
    int seconds = ReadPhaseSeconds(push);
    OpenVirtualKeyBoard(-2);
    TaiXiuSetCountdown(seconds);
    TaiXiuSetPhase("sellGate");
}

// The value is the player's stake that stays on the gate once the gates are balanced; the rest comes back.
void TXControl::OnRefund(core::IncomingMessage& push) {
    taixiu::RefundPush refund = taixiu::ReadRefund(push);
    std::optional<int> gate = taixiu::GateOf(refund.gate);
    // A refund for an unknown gate is dropped whole, with no message and no change to the totals.
    if (!gate) {
        return;
    }
    std::int64_t& ownBet = TaiXiuBetState[kOwnBet + *gate];
    // With 500 on the gate and a value of 300, 200 comes back: the message names 200,
    // matchOwnTotal falls by 200 and the gate shows 300. The difference has to be taken before
    // ownBet is overwritten.
    std::int64_t returned = ownBet - refund.value;
    ShowMessage("Trả lại " + core::NetworkHub::FormatMoney(returned) + " Gold\nCửa " + GateName(*gate),
                kMessageSeconds);
    matchOwnTotal -= returned;
    ownBet = refund.value;
    SetText(kOwnBetText + *gate, core::NetworkHub::FormatMoney(ownBet));
}

void TXControl::OnShowResult(core::IncomingMessage& push) {
    taixiu::ShowResultPush result = taixiu::ReadShowResult(push);
    SetText(kCaptionText, "");
    SetText(kCountdownText, "");
    resultSecondsLeft = result.seconds;
    resultSeconds = result.seconds;
    Stop(resultCountdown_);
    resultCountdown_ = StartRoutine(TaiXiuResultCountdown());
    // The phase countdown would go on writing seconds into the text cleared above, so it ends
    // here; the result has a countdown of its own.
    Stop(countdown_);
    SetShown(diceAnim, true);
    SpinDices(result.dice, result.winningGate);
    // This phase blanks the caption and hides the betting ring and buttonNan. It also clears
    // isBetPhase, which lets the ring's loop end.
    TaiXiuSetPhase("waitTurn");
}

void TXControl::OnDivideChip(core::IncomingMessage& push) {
    std::int64_t amount = taixiu::ReadDivideChip(push);
    if (amount > 0) {
        ShowMessage("Thắng " + core::NetworkHub::FormatMoney(amount) + " Gold", kMessageSeconds);
    } else {
        // A loss arrives as a negative amount and is negated for display: -300 reads as "Thua
        // 300".
        ShowMessage("Thua " + core::NetworkHub::FormatMoney(-amount) + " Gold", kMessageSeconds);
    }
}

void TXControl::OnGameOver(core::IncomingMessage& push) {
    std::vector<int> results = taixiu::ReadGameOver(push);
    SqueezeCloseOut();
    isBowlClosed = true;
    // The next match counts the player's bets from zero. ResetMatch does not touch this total, so
    // it has to be cleared here.
    matchOwnTotal = 0;
    RebuildStrip(results);
}

// The text sits inside a banner, its parent node, which is what gets shown and hidden. On an
// object that is not live the banner is switched on without a timer to hide it.
void TXControl::ShowMessage(std::string text, int seconds) {
    ui::Text* message = TextAt(kMessageText);
    if (!message) {
        return;
    }
    message->SetText(std::move(text));
    if (engine::Node* banner = message->GetNode().Parent()) {
        banner->SetActive(true);
    }
    // One hide per message on show: a newer message gets its full time.
    Stop(messageTimer_);
    if (GetNode().IsLive()) {
        messageTimer_ = StartRoutine(HideMessageAfter(seconds));
    }
}

engine::Routine TXControl::HideMessageAfter(int seconds) {
    co_await engine::Seconds{static_cast<float>(seconds)};
    // The widget is looked up again after the wait rather than held across it. Just the banner is
    // hidden; the text stays until the next message or ResetMatch.
    if (ui::Text* message = TextAt(kMessageText)) {
        if (engine::Node* banner = message->GetNode().Parent()) {
            banner->SetActive(false);
        }
    }
}

void TXControl::TaiXiuSetCountdown(int seconds) {
    // Two countdowns at once would both write secondsLeft and the same text, so the old one stops
    // first, even when the object is not live and no new one starts.
    Stop(countdown_);
    if (GetNode().IsLive()) {
        countdown_ = StartRoutine(PhaseCountdown(seconds));
    }
}

engine::Routine TXControl::PhaseCountdown(int seconds) {
    // Counts down to 0 inclusive, one step a second: a start of 3 shows 3, 2, 1 and 0. secondsLeft
    // is what SpinTimeFx reads for its speed and colour.
    for (int t = seconds; t >= 0; --t) {
        secondsLeft = t;
        // The warning sounds once, as a betting countdown passes 10; a countdown that starts below
        // 10 stays silent.
        if (t == 10 && isBetPhase) {
            if (engine::Ref<shell::SoundNewManager> sound = shell::SoundNewManager::Instance()) {
                sound->PlayAudioSE(shell::SoundType::TxCountdown);
            }
        }
        SetText(kCountdownText, "00:" + core::NetworkHub::FormatMoney(t));
        co_await engine::Seconds{1};
    }
}

// Puts the window into the named phase. The name is stored as it came, and one that matches no
// branch, such as the "default" sent by ShowEntry, gets the waiting caption.
void TXControl::TaiXiuSetPhase(std::string_view name) {
    phaseName = std::string(name);
    // The ring recolours caption and countdown while it runs, so each phase starts from the normal
    // size and colour. The last branch then makes the caption smaller.
    SetCaptionLook(kCaptionSize, colorTextTime[0]);
    // Cleared for all phases and set again under "bet" alone, so leaving the betting phase is
    // enough to end SpinTimeFx at its next check.
    isBetPhase = false;
    if (name == "bet") {
        KillGatePulse();
        SetShown(buttonNan, true);
        SetShown(panelTime, false);
        SetShown(smallTimeObj, false);
        if (timeCountdown) {
            timeCountdown->SetText("");
        }
        resultSecondsLeft = 0;
        SetText(kCaptionText, "ĐẶT CỬA");
        // Must come before StartRing: the ring's loop tests this flag and would end at once if it
        // were still false.
        isBetPhase = true;
        StartRing();
    } else if (name == "prepare") {
        KillGatePulse();
        for (const engine::Ref<engine::Node>& gate : gateObjArr) {
            if (gate) {
                // The pulse may be cut off halfway, so the gates are put back to full size by
                // hand.
                gate->Rect().SetLocalScale({1, 1, 1});
            }
        }
        SetShown(buttonNan, true);
        SetText(kCaptionText, "CHUẨN BỊ");
        SetShown(timeSpinFX, false);
        // A new match begins here, so the last one's figures, dice and message are wiped. The
        // caption and countdown texts are not among what ResetMatch clears, so the caption set
        // above stays.
        ResetMatch();
    } else if (name == "sellGate") {
        SetShown(buttonNan, false);
        SetShown(panelTime, false);
        SetShown(smallTimeObj, false);
        if (timeCountdown) {
            timeCountdown->SetText("");
        }
        resultSecondsLeft = 0;
        SetShown(timeSpinFX, false);
        if (ui::Text* caption = TextAt(kCaptionText)) {
            caption->Rect().SetLocalScale({1, 1, 1});
        }
        SetText(kCaptionText, "CÂN CỬA");
    } else if (name == "waitTurn") {
        SetShown(buttonNan, false);
        SetShown(timeSpinFX, false);
        SetText(kCaptionText, "");
    } else {
        KillGatePulse();
        SetShown(buttonNan, false);
        SetShown(timeSpinFX, false);
        SetCaptionLook(kWaitingCaptionSize, colorTextTime[0]);
        SetText(kCaptionText, "VUI LÒNG CHỜ GIÂY LÁT");
    }
}

void TXControl::SetCaptionLook(int fontSize, engine::Color color) {
    if (ui::Text* caption = TextAt(kCaptionText)) {
        caption->SetFontSize(fontSize);
        caption->SetColor(color);
    }
    if (ui::Text* countdown = TextAt(kCountdownText)) {
        countdown->SetColor(color);
    }
}

void TXControl::StartRing() {
    // A second loop would turn the ring twice per step, so the one before is stopped first.
    StopRing();
    if (timeSpinFX) {
        timeSpinFX->Rect().SetRotationZ(0);
        timeSpinFX->SetActive(true);
    }
    if (GetNode().IsLive()) {
        ring_ = StartRoutine(SpinTimeFx());
    }
}

void TXControl::StopRing() {
    Stop(ring_);
}

// At each step the speed and colour are taken afresh from the seconds left, and the ring turns on
// from its present angle by speed times frame time. Both conditions are tested after the wait, so
// a phase change takes effect within one spinStep.
engine::Routine TXControl::SpinTimeFx() {
    while (secondsLeft >= 0 && isBetPhase) {
        shell::TaiXiuRingStep step = shell::TaiXiuRingStepFor(secondsLeft);
        spinSpeed = step.spinSpeed;
        if (ui::Text* caption = TextAt(kCaptionText)) {
            caption->SetColor(step.color);
        }
        if (ui::Text* countdown = TextAt(kCountdownText)) {
            countdown->SetColor(step.color);
        }
        if (timeSpinFX) {
            engine::RectTransform& ring = timeSpinFX->Rect();
            ring.SetRotationZ(ring.RotationZ() + engine::Time::DeltaTime() * static_cast<float>(spinSpeed));
        }
        co_await engine::Seconds{spinStep};
    }
}

void TXControl::KillGatePulse() {
    tween::Tweens::Kill(kGateTweenId);
}

// Brings the board to its empty state, on entering and at "prepare". Besides the texts it clears
// the own bets in TaiXiuBetState, so the figures on show and the stored ones stay in step.
// matchOwnTotal is left alone; ShowEntry and OnGameOver set it.
void TXControl::ResetMatch() {
    for (int position : {kOwnBetText + kTai, kOwnBetText + kXiu, kPlayersText + kTai, kPlayersText + kXiu,
                         kPotText + kTai, kPotText + kXiu}) {
        SetText(position, "0");
    }
    TaiXiuBetState[kOwnBet + kTai] = 0;
    TaiXiuBetState[kOwnBet + kXiu] = 0;
    SetText(kMessageText, "");
    if (ui::Text* message = TextAt(kMessageText); message && message->GetNode().Parent()) {
        message->GetNode().Parent()->SetActive(false);
    }
    // A hide still pending from the old match could otherwise cut short the first message of the
    // new one.
    Stop(messageTimer_);
    SetShown(smallTimeObj, false);
    SetShown(diceAnim, false);
    for (int die = 0; die < 3; ++die) {
        ShowDie(die, 0);
    }
    SetShown(panelTime, false);
    if (timeCountdown) {
        timeCountdown->SetText("");
    }
    resultSecondsLeft = 0;
    if (gojBowl) {
        if (postionDefaultBowl) {
            // The lid goes back to its default place before it is hidden, so a lid dragged aside
            // in one match does not start the next one there.
            gojBowl->Rect().SetWorldPosition(postionDefaultBowl->Rect().WorldPosition());
        }
        gojBowl->SetActive(false);
    }
    SetShown(timeSpinFX, false);
}

ui::Text* TXControl::TextAt(int position) const {
    // The sign is tested before the cast, as a negative position would turn into a huge index. Out
    // of range gives null, like an unset slot, and callers test for that.
    if (position < 0 || static_cast<std::size_t>(position) >= txts.size()) {
        return nullptr;
    }
    return txts[static_cast<std::size_t>(position)].Get();
}

void TXControl::SetText(int position, std::string text) {
    if (ui::Text* widget = TextAt(position)) {
        widget->SetText(std::move(text));
    }
}

// Takes the handle by reference and empties it, so a second call on the same handle does nothing.
void TXControl::Stop(engine::RoutineHandle& routine) {
    if (routine) {
        StopRoutine(routine);
        routine = {};
    }
}

} // namespace games::dice
