#pragma once

#include "games/dice/RoundSubscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "shell/dock/TaiXiuTime.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace games::dice {

class TaiXiuHistoryUIControl;

namespace taixiu {
struct EnterReply;
struct PotFigures;
struct ReportRecord;
} // namespace taixiu

// The round controller of the Tài Xỉu window, on the window's own object. While the window is open it follows
// the game in the dock's place: Show first makes the dock leave, then enters the game and subscribes its pushes;
// hiding the window's object leaves the game and drops them; Close then hands the game back to the dock. The
// server keeps one handler per push, so the two never follow at the same time.
//
// It shows the phase with its caption and countdown, the players and pots of both gates, the player's own bets,
// the refund and payout messages, the dice and the strip of recent results, and sends the player's bets. Every
// outcome is the server's: the controller checks no bet. Main thread.
class TXControl : public engine::Component {
public:
    // The phase count's colours: white, yellow, red.
    static constexpr std::array<engine::Color, 3> colorTextTime = shell::kTaiXiuTimeColors;
    // The pushes of a round, in the order they are subscribed.
    static constexpr std::string_view kRoundPushes[] = {"TAIXIU.UPDATE_POT",  "TAIXIU.PREPARE", "TAIXIU.START",
                                                        "TAIXIU.SELL_GATE",   "TAIXIU.REFUND",  "TAIXIU.SHOW_RESULT",
                                                        "TAIXIU.DIVIDE_CHIP", "TAIXIU.GAMEOVER"};
    // Marks every pulse of a winning gate.
    static constexpr std::string_view kGateTweenId = "idTweenSlace";
    // The strip's dots; kept across scene loads.
    static constexpr const char* kStripPool = "TxSessionControlPanel";
    // The dice shake this long before they show.
    static constexpr float kDiceRevealSeconds = 1.333333f;
    // Refund and payout messages stay this long.
    static constexpr int kMessageSeconds = 4;

    // Slots of TaiXiuBetState.
    static constexpr int kTypedAmount = 0;
    static constexpr int kSelectedGate = 1;
    static constexpr int kOwnBet = 4; // + gate: the own bet acknowledged on that gate in this match

    // Positions in `txts`.
    static constexpr int kEntryText = 0;  // + gate
    static constexpr int kOwnBetText = 2; // + gate
    static constexpr int kCountdownText = 4;
    static constexpr int kPlayersText = 5; // + gate
    static constexpr int kPotText = 7;     // + gate
    static constexpr int kMatchText = 9;
    static constexpr int kCaptionText = 10;
    static constexpr int kMessageText = 12;
    static constexpr int kSumText = 13;
    // Positions in `imgs`.
    static constexpr int kDotTemplate = 0;
    static constexpr int kMarker = 1;
    static constexpr int kFirstDie = 2;

    // What the keypad's entry text reads while no entry is open.
    static constexpr std::string_view kNoEntryText = "ĐẶT CƯỢC";

    // The bet entry and the acknowledged own bets. Wider than the wire's 32 bits where sums are kept, so that
    // several large bets of a match never wrap.
    std::array<std::int64_t, 10> TaiXiuBetState{};

    // Set by the layout.
    std::vector<engine::Ref<ui::Text>> txts;  // by the positions above
    std::vector<engine::Ref<ui::Image>> imgs; // by the positions above
    std::array<engine::Ref<engine::Node>, 2> gateObjArr;
    engine::Ref<engine::Node> gojBowl;            // the squeeze mode's lid
    engine::Ref<engine::Node> postionDefaultBowl; // the lid's home
    engine::Ref<engine::Node> diceAnim;           // the dice shaking
    engine::Ref<engine::Node> smallTimeObj;       // the sum, once the result shows
    engine::Ref<engine::Node> panelTime;          // the result's countdown
    engine::Ref<ui::Text> timeCountdown;
    engine::Ref<engine::Node> timeSpinFX; // the ring behind the phase count
    engine::Ref<engine::Node> buttonNan;  // squeeze mode on or off
    engine::Ref<ui::Image> imageMolding;
    std::array<std::string, 2> spriterHand; // 0 squeeze off, 1 on
    engine::Ref<engine::Node> keyPadOne;
    engine::Ref<engine::Node> keyPadTwo;
    engine::Ref<TaiXiuHistoryUIControl> historyPanel;
    engine::Ref<engine::Node> helpPanel;
    engine::Ref<engine::Node> panelMatInfor;
    std::array<engine::Ref<engine::Node>, 2> lightTX;
    engine::Ref<ui::Text> txtSession;
    engine::Ref<ui::Text> txtSumSession;
    std::array<engine::Ref<ui::Image>, 3> xucXac;
    std::vector<std::string> sprts;              // dice faces: value v at entry v + 1
    std::array<std::string, 2> trackingSprList;  // strip dots: Tài, Xỉu
    engine::Ref<engine::Node> childrenContenHis; // the strip
    engine::Prefab stripDot;                     // what the dot template is a copy of

    // The current phase; none after an opening until the first phase arrives.
    std::optional<std::string> phaseName;
    // The acknowledged own bets of the match on both gates together.
    std::int64_t matchOwnTotal = 0;
    bool isBetPhase = false;
    int secondsLeft = 0;
    int spinSpeed = 1000;
    float spinStep = 0.1f;
    bool isSqueezeMode = false;
    bool isBowlClosed = true;
    int winGate = 0;
    int resultSecondsLeft = 0;
    // The seconds of the last result.
    static inline int resultSeconds = 0;
    // The pushes this controller subscribed when it last entered the game.
    std::vector<std::string> handlerCommands;

    // Whether the controller is in the game: from SendEnter until DelHandlers.
    bool InGame() const { return round_.InGame(); }

    // The window opens: the dock leaves the game, then this controller enters it.
    void Show();
    // The window has closed (its object hidden, so the game is left): the dock follows the game again.
    void Close();
    // The window closes: history, help, match details and keypads.
    void CloseAllChildPanel();
    void OpenHelp(bool show);
    void OnClickHistory();

    // Every key of the gates and the keypads, by its code.
    void OpenVirtualKeyBoard(int code);
    void HideKeypads();
    // Sends a bet of `amount` on the selected gate. The connection keeps one reply callback per command, so a
    // bet confirmed while another one's reply is awaited goes out once that reply (or its refusal) has come:
    // each reply then credits its own bet.
    void Bet(std::int64_t amount);

    // The squeeze button.
    void Molding();
    // Opens the lid: the result shows.
    void OpenBat();

    // A dot of the strip: the details of its match.
    void ClickPostion(int position);
    void MathInfoTX(std::int32_t matchNumber);
    void Close_MathInfoTX();

    // Sends "TAIXIU.ENTER" with LoadData as its reply, then subscribes the round's pushes.
    void SendEnter();
    void RegHandler();
    // Leaves the game: "TAIXIU.EXIT" and the subscriptions removed; nothing without a client, and nothing when
    // the controller is not in the game, so it never takes away pushes the dock holds.
    void DelHandlers();

    void TaiXiuSetPhase(std::string_view name);
    void TaiXiuSetCountdown(int seconds);
    void ResetMatch();
    void ShowMessage(std::string text, int seconds);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LoadData(core::IncomingMessage& reply);
    void ShowEntry(const taixiu::EnterReply& entry);
    void OnUpdatePot(core::IncomingMessage& push);
    void OnPrepare(core::IncomingMessage& push);
    void OnStart(core::IncomingMessage& push);
    void OnSellGate(core::IncomingMessage& push);
    void OnRefund(core::IncomingMessage& push);
    void OnShowResult(core::IncomingMessage& push);
    void OnDivideChip(core::IncomingMessage& push);
    void OnGameOver(core::IncomingMessage& push);

    void ShowFigures(const taixiu::PotFigures& figures);
    void SetText(int position, std::string text);
    ui::Text* TextAt(int position) const;
    void SetCaptionLook(int fontSize, engine::Color color);
    void StartRing();
    void StopRing();
    void KillGatePulse();

    void SetEntryAmount(std::int64_t amount);
    void OpenEntry(engine::Node* shown, engine::Node* hidden);
    void CloseEntry();
    void SendNextBet();
    void OnBetAccepted(std::int64_t amount, int gate);

    void SpinDices(std::array<int, 3> dice, int winningGate);
    void ShowDie(int index, int value);
    void ShowFace(ui::Image* die, int value) const;
    // The sum of three dice, or nothing when a value is no die's.
    static std::optional<int> DiceSum(const std::array<int, 3>& dice);
    void PulseWinGate();
    void HoldWinGate();
    void SqueezeCloseOut();
    void ShowSqueezeIcon();

    void RebuildStrip(const std::vector<int>& results);
    void ClearStrip();
    int StripDotCount() const;
    void EleZoomInOut();
    void OnReportForDot(int position, const std::vector<taixiu::ReportRecord>& records);
    void SetMatchInfoNumber(std::int32_t matchNumber);

    engine::Routine PhaseCountdown(int seconds);
    engine::Routine SpinTimeFx();
    engine::Routine DiceReveal(std::array<int, 3> dice, int winningGate);
    engine::Routine TaiXiuResultCountdown();
    engine::Routine HideMessageAfter(int seconds);
    engine::Routine MarkerPulse();
    void Stop(engine::RoutineHandle& routine);

    engine::RoutineHandle countdown_;
    engine::RoutineHandle diceReveal_;
    engine::RoutineHandle ring_;
    engine::RoutineHandle resultCountdown_;
    engine::RoutineHandle messageTimer_;
    engine::RoutineHandle markerPulse_;
    RoundSubscription round_{"TAIXIU.ENTER", "TAIXIU.EXIT", handlerCommands};

    struct WaitingBet {
        std::int64_t amount = 0;
        int gate = 0;
    };
    std::deque<WaitingBet> betsWaiting_; // confirmed while a bet's reply is awaited, oldest first
    bool betAwaited_ = false;
};

} // namespace games::dice
