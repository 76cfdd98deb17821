#pragma once

#include "games/cards/CardTableSession.h"
#include "games/dice/xocdia/XocDiaFrames.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {
class Button;
class Image;
class Slider;
class Toggle;
class Text;
} // namespace ui

namespace games::dice::xocdia {

// One side bet in the form in which it is answered: the kind (2, an answer), the other player's server seat,
// the units and the side (0 CHẴN, 1 LẺ).
struct SideBetInfo {
    int type = 0;
    int slotId = 0;
    std::int16_t betId = 0;
    int gateId = 0;
};

// The chip values shown for a stake of `amount` Gold at a table bet of `tableBet`: they always add up to the
// amount (20, 10, 5 and 1 units first, then what a bet unit cannot hold); one chip of the whole amount while the
// table has no bet.
std::vector<std::int64_t> SplitChips(std::int64_t amount, float tableBet);

// One chip image lying on a gate, with the view seat of its owner (chips are paid back to that seat).
struct GateChipInfo {
    engine::Ref<ui::Image> rtf;
    int slotID = 0;
};

// The Xóc Đĩa table of seven seats: the table owner is the dealer who shakes the bowl, the other seated players
// stake on six gates (0 CHẴN, 1 LẺ, 2 to 5 the special gates). The shared card-table session runs the table
// data, the states, the kick and the leave; this controller places the seats around the dealer, follows the
// dealer's phases with their texts and buttons, and shows the stakes the server announces. Every stake and
// payout is the server's. The views are the scene's widgets, in arrays by the indexes the table uses. Main
// thread.
class XocDiaControler : public cards::CardTableSession {
public:
    static inline engine::Ref<XocDiaControler> instance;
    static constexpr int kSeats = 7;
    static constexpr int kDealerSeat = 3;
    static constexpr std::array<std::int16_t, 4> XocDiaChipUnits = {1, 5, 10, 20};
    // Where the seats stand, by view seat: the own seat at the bottom left, the dealer at the top middle.
    static constexpr std::array<engine::Vec2, kSeats> kSeatPositions = {
        {{-748, -73}, {-748, 73}, {-415, 356}, {0, 356}, {415, 356}, {748, 75}, {748, -75}}};

    static constexpr const char* kWaitingText = "Vui lòng chờ...";

    XocDiaControler();

    // The Gold value of one bet unit; 0 while the table's bet is unknown.
    float tableBet = 0;
    std::array<engine::Vec2, kSeats> seatPositions = kSeatPositions;
    bool clientModePending = false;
    bool isShaking = false;
    engine::Vec2 bowlHome{};
    // Where the lid rests over the discs.
    engine::Vec2 lidHome{};
    // The jitters of the last shake.
    int shakeJitters = 0;

    // The betting state of the match: the own stakes in units as sent, and the previous match's.
    int selectedChip = 0;
    std::map<int, std::int64_t> matchBets;
    std::map<int, std::int64_t> lastMatchBets;
    bool hasBet = false;
    int unbetCount = 0;
    int rebetCount = 0;
    int betx2Count = 0;
    // The main gate the dealer sold; -1 none.
    int soldGate = -1;
    bool gateBought = false;
    // The buyer's server seat; -1 none.
    int buyerSlot = -1;
    // The Gold of the side-bet slider moved last, shared by every seat's slider.
    std::int64_t sideBetAmount = -1;
    SideBetInfo pendingSideBet;
    // The stakes lying on each gate.
    std::map<int, std::vector<GateChipInfo>> gateChipLists;

    // Views, filled by the scene (s a view seat, g a gate); an absent entry shows nothing.
    std::vector<engine::Ref<ui::Image>> avatarsList;       // s
    std::vector<engine::Ref<engine::Node>> infoObjectList; // s
    std::vector<engine::Ref<ui::Text>> balanceTextList;    // s; 7 the own balance in the betting area
    std::vector<engine::Ref<ui::Text>> nickNameTextList;   // s
    std::vector<engine::Ref<engine::Node>> ownerList;      // s: the dealer mark
    std::vector<engine::Ref<engine::Node>> chatPanels;     // s: a bubble with a text child
    std::vector<engine::Ref<ui::Image>> chatImoIco;        // s
    // 1 status, 2 countdown, 3 and 4 the history counts, 5 + g the gate totals, 11 + g the own stakes, 17 the
    // side-bet offer, 17 + s the side-bet texts, 23 + s the side-bet slider values, 30 the title.
    std::vector<engine::Ref<ui::Text>> xocDiaTextList;
    std::vector<engine::Ref<ui::Button>> xocDiaBtnList; // g
    std::vector<engine::Ref<ui::Toggle>> betTogList;    // the four chips, each with a text child
    std::vector<engine::Ref<ui::Slider>> slider;        // s - 1: the side-bet slider of seat s
    // 0 to 2 the player's bet actions, 3 buy, 4 to 6 the dealer's sell buttons, 7 the dealer's pre-match button.
    std::vector<engine::Ref<ui::Button>> stateBtns;
    // s the buyer marks, 6 + s the side-bet panels, 13 the side-bet offer, 13 + s the side-bet marks.
    std::vector<engine::Ref<engine::Node>> sellBuyList;
    std::vector<engine::Ref<ui::Text>> moneyErnedTxtList; // s gains and losses, 7 + s purchase labels
    std::vector<std::string> xocDiaFontLs;                // 0 the gains' font, 1 the losses'
    // 2 and 3: the sell buttons' colour while inactive and while active.
    std::vector<engine::Color> colorList;
    // 0 the empty seat, 1 to 5 the history marks of results 0 to 4 (1 also the disc's other face, 5 its counted
    // face), 6 the mark of the match in play, 7 and 9 a main gate lit and normal, 8 and 10 a special gate lit and
    // normal, 11 to 14 the chip faces of 1, 5, 10 and 20 units.
    std::vector<std::string> spritesList;
    // 0 the history mark template (first child of the strip), 1 the disc template (first child of the bowl, whose
    // last child is the lid), 2 + g the images of the gates, 8 the chip template.
    std::vector<engine::Ref<ui::Image>> imgToClone;
    // 0 the bowl, 1 its lid.
    std::vector<engine::Ref<engine::Node>> diaBatRtf;
    engine::Ref<engine::Node> panelConfirmDialog;
    engine::Ref<engine::Node> notiText; // with a text child
    engine::Ref<engine::Node> btnBackImg;

    // The leave button: leaves between matches; during a match it registers the leave for the next pause, or
    // withdraws it.
    void ProcessExitGame() override;
    void showNoti() { ProcessExitGame(); }
    void changeClientMode(bool on);
    void Ok_panelConfirmDialog();
    void Close_panelConfirmDialog();
    void showChatBox();
    void openSettingPanel();

    void balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t star) override;
    // A click on a seat: an empty one invites players, the own one opens the own profile, another the player's
    // panel (with the kick for the dealer) once PLAYER_PROFILE has named the friendship.
    void showPlayerInfo(int viewSeat) override;
    // A table chat line (no sprite) or an emoji of the player with that nickname.
    void showChatPanels(const std::string& nickName, const std::string& text, const std::string& emoji,
                        const std::string& sprite);
    // The session's table chat reaches the seats through showChatPanels, the emoji as its chat picture.
    void OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji) override;

    // The betting buttons.
    void changeBet(int index);
    void doBet(int gate);
    void doBet(int gate, std::int64_t units);
    // "rebet", "unbet", "betx2" or "buyGate".
    void doAction(const std::string& action);
    void doSellGate(int gate);
    // An offer to the player at view seat s: code s for CHẴN, s + 10 for LẺ.
    void sendSideBet(int code);
    // Answers the pending offer: 0 declines.
    void acceptSideBet(int accept);

    int ToServerSlot(int viewSeat) const;
    // Where a player of the server seat sits; -1 outside the table.
    int SeatFor(int svSlot, bool dealer) const override;
    bool IsDealer() const { return mySvSlot >= 0 && ownerSvSlot == mySvSlot; }

    void ShowStatus(const std::string& text);
    void SetCountdown(int seconds, bool run);
    // Draws every seat from the records; `clearOnly` only empties them.
    void RedrawSeats(bool clearOnly);

protected:
    bool ClaimInstance() override;
    void OnCreated() override;
    cards::CardTableSeats& Seats() override;
    void registerHandler() override;
    std::function<void()> ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) override;
    void enterState2(const cards::GameStateDef* state) override;
    bool PlayerInMatch() const override { return matchRunning; }
    void ShowTitle(const std::string& title) override;
    ui::Text* CountdownText() override;
    void ShowLeaveRegistered(bool registered) override;
    void ResumeTable(const cards::frames::TableSection& table, const cards::GameStateDef* state) override;
    engine::Routine CrStartCountdown(int timeOut) override;

    void OnSlotInTableChanged(core::IncomingMessage& message) override;
    void OnSetTurn(core::IncomingMessage& message) override;
    void OnOwnerChanged(core::IncomingMessage& message) override;

private:
    friend class XocDiaSeats;

    // The board of the table data and of START_MATCH: every player's stakes and the result history.
    void loadBoardData(const frames::Board& board);
    // Adds the amount to a gate total or own-stake text (an empty text counts 0); 0 leaves it empty.
    void AddToText(int index, std::int64_t amount);
    // A chip of the face for `units` from the seat's position onto the gate.
    void PlaceChip(int gate, std::int64_t units, int viewSeat);
    // A chip image on the board at a seat's position, in the gate's frame; null without the views.
    ui::Image* NewChip(int gate, const std::string& face, int fromSeat);
    // Flies onto a spot of the gate `margin` from its edges, then shrinks to 0.6.
    void FlyOnto(ui::Image& chip, int gate, int margin, float shrinkSeconds);
    // Flies to the seat, shrinks to half and goes.
    void FlyAway(ui::Image* chip, int seat, float seconds, float shrinkSeconds);
    std::vector<GateChipInfo> TakeChips(int gate);
    std::string ChipFace(std::int64_t units) const;
    void RebuildHistory(const std::vector<int>& results);
    void ShowTitleFromBet();
    const cards::GameStateDef* StateNamed(const std::string& code) const;

    void OnStartMatch(core::IncomingMessage& message);
    void OnDivideChip(core::IncomingMessage& message);
    void OnGameOver(core::IncomingMessage& message);
    void OnSideBet(core::IncomingMessage& message);
    void OnSetPlayerAttr(core::IncomingMessage& message);
    void ShowSideBetSliders();
    void SendBet(int gate, std::int16_t units);
    void sendSideBet(const SideBetInfo& answer);

    void StartShake();
    engine::Routine CrShake();
    // The settlement's flights once the lid is up, and the summary of gains and losses 4 s later.
    engine::Routine bayChip(int gateId, int viId);
    engine::Routine moBat(std::vector<frames::DivideChip::Payout> payouts);
    // upBat: the lid's sound 1.5 s later; else the shake's, now and 2 s later.
    engine::Routine CrBowlSound(bool upBat);

    void ShowSeatPlayer(const cards::TablePlayerRecord& record);
    void EmptySeat(int viewSeat);
    void OwnPlayerBecomesDealer();
    void DealerMove(int dealerSvSlot, bool shortForm);

    engine::Routine CrCountUp(std::int64_t from, std::int64_t to, engine::Ref<ui::Text> text, bool own);
    engine::Routine CrHideNotice();

    ui::Text* TextAt(int index) const;
    engine::Node* NodeAt(const std::vector<engine::Ref<engine::Node>>& list, int index) const;
    std::string SpriteAt(int index) const;
    void SetButtonShown(int index, bool shown);

    std::unique_ptr<cards::CardTableSeats> seats_;
    std::array<engine::RoutineHandle, kSeats> countUps_{};
    engine::RoutineHandle hideNotice_;
    engine::RoutineHandle shake_;
};

} // namespace games::dice::xocdia
