#pragma once

#include "games/dice/RoundSubscription.h"
#include "games/dice/baucua/BauCuaBets.h"
#include "games/dice/baucua/BauCuaCells.h"
#include "games/dice/baucua/BauCuaSessionHistoryRow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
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
class Button;
class Image;
class InputField;
class ScrollRect;
class Text;
} // namespace ui

namespace games::dice {

class BauCuaBetCellEle;

// The round controller of the Bầu Cua window, on the window's own object. While the window is open it follows
// the game: OnShow enters it and subscribes its pushes, hiding the window's object leaves it. It shows the phase
// countdown, the match number, the six cells with their totals and the player's bets, the plate with the dice,
// the strip of recent results and the payouts, and sends the player's bets.
//
// Bets are set up on the cells first (each click adds the chip value to a cell) and go out only when the player
// confirms: the confirm sends what the cells hold beyond what the server has already accepted in this match.
// Every outcome is the server's; the controller only checks that the balance covers the stake. Main thread.
class BauCuaController : public engine::Component {
public:
    // Payout texts and strip rows; kept across scene loads.
    static constexpr std::string_view kPayoutPool = "BcControlPanel";
    static constexpr std::string_view kStripPool = "BcSessionPanel";
    // The pushes of a round, in the order they are subscribed.
    static constexpr std::string_view kRoundPushes[] = {"BAUCUA.PREPARE",   "BAUCUA.UPDATE_POT",  "BAUCUA.START",
                                                        "BAUCUA.COMPLETED", "BAUCUA.SHOW_RESULT", "BAUCUA.DIVIDE_CHIP",
                                                        "BAUCUA.GAMEOVER"};
    static constexpr int kMaxStripRows = 20;

    static constexpr std::string_view kWaitText = "Vui lòng chờ phiên mới sẽ bắt đầu trong giây lát";
    static constexpr std::string_view kConfirmHint = "Bấm XÁC NHẬN để hoàn tất đặt cược";
    static constexpr std::string_view kBetAccepted = "Đặt cửa thành công";
    static constexpr std::string_view kNotEnoughMoney = "Không đủ tiền cược.";

    // Routine slots, made anew at every opening.
    static constexpr int kCountdownSlot = 0;
    static constexpr int kNoticeSlot = 1;
    static constexpr int kRefreshSlot = 2;

    // Positions in `generalBtnArr`.
    static constexpr int kRebetButton = 0;
    static constexpr int kDoubleButton = 1;
    static constexpr int kDeleteButton = 2;
    static constexpr int kConfirmButton = 3;

    // Where the lid slides when the result shows, from its place over the plate.
    static constexpr float kLidX = 106;
    static constexpr float kLidY = -133;
    static constexpr float kLidSeconds = 1;
    static constexpr float kShakeSeconds = 5;
    static constexpr float kShakeStrength = 50;
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kPayoutRise = 20;
    static constexpr float kPayoutRiseSeconds = 1;
    static constexpr float kPayoutSeconds = 2.5f;
    static constexpr float kScrollSeconds = 1;

    // The chip value: what one click on a cell adds.
    std::int32_t currentBet = 0;
    baucua::BauCuaBets bets;

    std::array<engine::RoutineHandle, 3> routineSlots{};
    // The pushes subscribed at the last opening.
    std::vector<std::string> handlerCommands;
    engine::Ref<BauCuaSessionHistoryRow> highlightedRow;

    // Set by the layout.
    engine::Ref<ui::Text> coolDownTxt;
    engine::Ref<ui::Text> txtSession;
    std::vector<engine::Ref<ui::Text>> enumHisTxtArr; // the statistics, one per animal
    std::array<engine::Ref<ui::Image>, baucua::kDiceCount> diceImgArr;
    std::vector<engine::Ref<ui::Button>> generalBtnArr; // by the positions above
    engine::Ref<ui::InputField> anotherIPField;
    engine::Ref<engine::Node> anotherValuePanel;
    engine::Ref<engine::Node> seeHistoryBtn;
    engine::Ref<engine::Node> notiPanel; // its first text is the notice
    engine::Ref<engine::Node> plateContentObj;
    std::array<engine::Ref<engine::Node>, 2> sessionHistoryPanelArr; // 0 the strip, 1 the statistics
    std::array<engine::Ref<BauCuaBetCellEle>, baucua::kCellCount> betCellArr;
    engine::Ref<engine::Node> contentHistoryGamePos; // the strip's rows, newest first
    engine::Ref<ui::ScrollRect> historyScroll;       // the strip's scroll view
    engine::Ref<engine::Node> bowlRect;              // the plate's lid
    engine::Prefab payoutTextTemplate;
    engine::Prefab stripRowTemplate;
    std::array<std::string, baucua::kCellCount> iconBauCuaArr;      // light icons by cell
    std::array<std::string, baucua::kCellCount> blackIconBauCuaArr; // dark icons by cell
    std::array<std::string, 2> bgBtnHistoryArr;                     // strip rows: 0 normal, 1 highlighted
    std::array<std::string, 2> multiImgArr;                         // 0 the x2 mark, 1 the x3 mark

    // The window opens: the match is entered afresh.
    void OnShow();
    // The general bet buttons: "rebet", "doublerebet", "delete", "accept", "newgame"; any other does nothing.
    void DoAction(std::string_view action);
    // A cell's button, by the cell's key ("B", "T", "C", "CA", "G", "H"); any other key does nothing.
    void BetPerElement(std::string_view key);
    void OpenAnotherBet();
    // The custom amount panel's OK (false) and cancel (true).
    void SetAnotherBet(bool cancel);
    // A chip was chosen: an open custom amount panel closes and its amount is dropped.
    void CheckActiveAnotherValue();
    // The statistics button: the statistics of recent matches, or back to the strip.
    void OpenPer100Times();
    void ControlScrollRect();

    void SendEnter();
    void RegHandler();
    // Leaves the game: "BAUCUA.EXIT" and the subscriptions removed; nothing without a client or before the
    // controller entered.
    void DelHandlers();
    void Bet();
    void BauCuaSetCountdown(int seconds);
    void ShowNotice(std::string text, float seconds);
    void ShowResultStrip(bool show);

    // The result display. A strip icon shows the dark icon of its cell, or nothing for none.
    void SetDarkIcon(ui::Image* image, std::optional<int> cell) const;
    void HighlightNewestRow();
    void TextNumWin(int cell, std::int64_t amount);

    // Whether a "BAUCUA.BET" still awaits its reply (or its failure).
    bool BetReplyPending() const { return !betReply_.expired(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void BauCuaOnEnter(core::IncomingMessage& reply);
    void BauCuaOnBet(const baucua::CellAmounts& sent);
    void BauCuaOnReport(core::IncomingMessage& reply);
    void OnPrepare(core::IncomingMessage& push);
    void OnUpdatePot(core::IncomingMessage& push);
    void OnStart(core::IncomingMessage& push);
    void OnCompleted(core::IncomingMessage& push);
    void OnShowResult(core::IncomingMessage& push);
    void OnDivideChip(core::IncomingMessage& push);
    void OnGameOver(core::IncomingMessage& push);

    void ShowCellBets(const baucua::CellAmounts& amounts);
    void SetCellsOpen(bool open);
    void SetGeneralButtons(bool usable);
    void ShowPlate(bool shown);
    void ResetLid();
    void ShakePlate();
    void SetMatchNumber(std::int32_t number);
    void ShowResult(std::string_view result);
    void ShowDie(int die, std::optional<int> cell);
    BauCuaSessionHistoryRow* AddStripRow();
    void TrimStrip();
    void ClearStrip();
    void ClearPayouts();

    engine::Routine PhaseCountdown(int seconds);
    engine::Routine HideNoticeAfter(float seconds);
    engine::Routine RefreshConfirmedBets();
    void StartInSlot(int slot, engine::Routine routine);
    void StopSlot(int slot);

    // Lives in the bet's reply and failure callbacks: expires once the connection has let go of them.
    std::weak_ptr<void> betReply_;
    RoundSubscription round_{"BAUCUA.ENTER", "BAUCUA.EXIT", handlerCommands};
    engine::Vec2 plateHome_{};
};

} // namespace games::dice
