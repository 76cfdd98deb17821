/*
 * Drives the client view of a seven-seat dice table: server messages come in through the
 * subscribed handlers and end as changes to texts, buttons, chips and history marks. Board data is
 * parsed first and drawn later, by a function that ReadBoard hands back to the session. Each phase
 * change goes through enterState2, which first hides or disables the betting widgets and then
 * turns on what the phase and the player's role allow. Handlers share tableBet, isShaking,
 * matchRunning and registeredToLeave, so a message can act differently during a shake, during a
 * match or after a leave was registered. The bet has to be known before stakes are drawn, because
 * their chips are worked out from tableBet.
 */
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/TableWidgets.h"
#include "games/dice/xocdia/XocDiaMoney.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <string>
#include <utility>

namespace games::dice::xocdia {
namespace {

using cards::At;
using cards::SetShown;

cards::CardTableConfig XocDiaConfig() {
    cards::CardTableConfig config;
    config.seatCount = XocDiaControler::kSeats;
    config.placeCode = "XocDia";
    config.titlePrefix = "XÓC ĐĨA - ";
    config.gameCode = "xocdia";
    return config;
}

} // namespace

// The seats as the session sees them: the controller's seat views.
class XocDiaSeats final : public cards::CardTableSeats {
public:
    // The controller owns this adapter through seats_, so the reference stays valid for the
    // adapter's whole life.
    explicit XocDiaSeats(XocDiaControler& table) : table_(table) {}

    // The seat number is dropped: ShowSeatPlayer receives only the record and has to place the
    // player from it.
    void Fill(int, const cards::TablePlayerRecord& record) override { table_.ShowSeatPlayer(record); }
    void Empty(int viewSeat) override { table_.EmptySeat(viewSeat); }
    ui::Image* TurnRing(int) override { return nullptr; }
    ui::Text* BalanceText(int viewSeat) override { return At(table_.balanceTextList, viewSeat); }
    engine::Node* OwnerMark(int viewSeat) override { return At(table_.ownerList, viewSeat); }
    ui::Text* PointLabel(int viewSeat) override { return At(table_.moneyErnedTxtList, viewSeat); }
    ui::Text* EarnLabel(int) override { return nullptr; }

private:
    XocDiaControler& table_;
};

// The adapter receives *this while the controller is still being built; that works because its
// constructor only stores the reference.
XocDiaControler::XocDiaControler() : CardTableSession(XocDiaConfig()), seats_(std::make_unique<XocDiaSeats>(*this)) {}

bool XocDiaControler::ClaimInstance() {
    return ClaimInstanceOf(instance);
}

void XocDiaControler::OnCreated() {
    ShowTitleFromBet();
    // Entry 7 lies past the seat indexes 0 to 6, so redrawing a seat's balance by its view seat
    // does not reach this text.
    if (ui::Text* own = At(balanceTextList, 7)) {
        own->SetText(core::NetworkHub::FormatThousands(std::to_string(core::SessionState::Chip)));
    }
    SetShown(panelConfirmDialog.Get(), false);
    clientModePending = false;
    // The lid's resting place is read once, before any shake can have moved it; the bowl's is read
    // again on each entry to the shake phase.
    if (engine::Node* lid = NodeAt(diaBatRtf, 1)) {
        lidHome = lid->Rect().AnchoredPosition();
    }
}

cards::CardTableSeats& XocDiaControler::Seats() {
    return *seats_;
}

// The lambdas capture this, so the subscriptions must not outlive the controller.
void XocDiaControler::registerHandler() {
    Subscribe("ENTER_STATE", [this](core::IncomingMessage& m) { OnEnterState(m); });
    Subscribe("SLOT_IN_TABLE_CHANGED", [this](core::IncomingMessage& m) { OnSlotInTableChanged(m); });
    Subscribe("GAMEOVER", [this](core::IncomingMessage& m) { OnGameOver(m); });
    Subscribe("DIVIDE_CHIP", [this](core::IncomingMessage& m) { OnDivideChip(m); });
    Subscribe("SIDE_BET", [this](core::IncomingMessage& m) { OnSideBet(m); });
    Subscribe("OWNER_CHANGED", [this](core::IncomingMessage& m) { OnOwnerChanged(m); });
    Subscribe("START_MATCH", [this](core::IncomingMessage& m) { OnStartMatch(m); });
    Subscribe("KICK_PLAYER", [this](core::IncomingMessage& m) { OnKickPlayer(m); });
    Subscribe("SET_PLAYER_ATTR", [this](core::IncomingMessage& m) { OnSetPlayerAttr(m); });
    Subscribe("SET_TURN", [this](core::IncomingMessage& m) { OnSetTurn(m); });
}

// The title comes from the table's bet, at once or once LIST_BET_AMT has named it; the chip labels with it.
void XocDiaControler::ShowTitle(const std::string& title) {
    if (ui::Text* text = TextAt(30)) {
        text->SetText(title);
    }
    ShowTitleFromBet();
}

// A bet that is missing, not a whole number or below 1 changes nothing: tableBet and the chip
// labels keep their earlier values.
void XocDiaControler::ShowTitleFromBet() {
    const std::optional<std::int64_t> bet = money::WholeNumber(core::SessionState::CurrentBet);
    if (!bet || *bet < 1) {
        return;
    }
    tableBet = static_cast<float>(*bet);
    for (std::size_t i = 0; i < XocDiaChipUnits.size(); ++i) {
        if (ui::Toggle* chip = At(betTogList, static_cast<int>(i))) {
            if (auto* label = chip->GetNode().GetComponentInChildren<ui::Text>(true)) {
                // Each label is the bet times the chip's units: a bet of 500 gives 500, 2500, 5000
                // and 10000.
                label->SetText(std::to_string(*bet * XocDiaChipUnits[i]));
            }
        }
    }
}

ui::Text* XocDiaControler::CountdownText() {
    return TextAt(2);
}

ui::Text* XocDiaControler::TextAt(int index) const {
    return At(xocDiaTextList, index);
}

engine::Node* XocDiaControler::NodeAt(const std::vector<engine::Ref<engine::Node>>& list, int index) const {
    return At(list, index);
}

std::string XocDiaControler::SpriteAt(int index) const {
    return index >= 0 && index < static_cast<int>(spritesList.size()) ? spritesList[static_cast<std::size_t>(index)]
                                                                      : std::string();
}

void XocDiaControler::SetButtonShown(int index, bool shown) {
    SetShown(At(stateBtns, index), shown);
}

void XocDiaControler::ShowStatus(const std::string& text) {
    ui::Text* status = TextAt(1);
    if (!status) {
        return;
    }
    status->SetText(text);
    // A text under an inactive parent stays invisible, so the parent is switched on along with the
    // new status.
    if (engine::Node* parent = status->GetNode().Parent(); parent && !parent->ActiveSelf()) {
        parent->SetActive(true);
    }
}

// ---- The table data ----

std::function<void()> XocDiaControler::ReadBoard(core::IncomingMessage& message, bool, bool) {
    // The message is read now because it is only borrowed for this call; the returned function
    // owns its copy of the board and can run later.
    frames::Board board = frames::ReadBoard(message);
    return [this, board = std::move(board)] { loadBoardData(board); };
}

void XocDiaControler::ResumeTable(const cards::frames::TableSection& table, const cards::GameStateDef*) {
    RedrawSeats(false);
    // The countdown comes before the phase: entering "shake" stops it, and the reverse order would
    // start it again during the shake.
    SetCountdown(table.turnSeconds, true);
    // Without a seat IsDealer is false, so entering the phase here would offer the player's
    // betting buttons to someone who is only watching.
    if (mySvSlot >= 0) {
        enterState2(StateOf(currentStateId));
    }
}

void XocDiaControler::AddToText(int index, std::int64_t amount) {
    ui::Text* text = TextAt(index);
    if (!text) {
        return;
    }
    // The label itself holds the running total: "500" plus 1500 becomes "2000".
    const std::int64_t total = money::NumberOrZero(text->GetText()) + amount;
    text->SetText(total == 0 ? std::string() : std::to_string(total));
}

std::string XocDiaControler::ChipFace(std::int64_t units) const {
    switch (units) {
    case 5:
        return SpriteAt(12);
    case 10:
        return SpriteAt(13);
    case 20:
        return SpriteAt(14);
    // One unit lands here, and so does any count that has no face of its own.
    default:
        return SpriteAt(11);
    }
}

// Stakes are added to whatever the labels already hold, so the labels must be cleared before a
// board is loaded again, or the totals double.
void XocDiaControler::loadBoardData(const frames::Board& board) {
    for (const frames::Board::Entry& entry : board.entries) {
        const int seat = ToViewSlot(entry.svSlot);
        for (const frames::Stake& stake : entry.stakes) {
            // For gate 2 the total goes to text 7 and, if the stake is the player's own, also to
            // text 13.
            AddToText(5 + stake.gate, stake.amount);
            if (entry.svSlot == mySvSlot) {
                AddToText(11 + stake.gate, stake.amount);
            }
            PlaceChip(stake.gate, money::UnitsOf(stake.amount, tableBet), seat);
        }
    }
    // Only even results are counted; the odd count is the rest. Results 0, 3 and 4 give 2 even and
    // 1 odd.
    int even = 0;
    for (int result : board.results) {
        even += result % 2 == 0 ? 1 : 0;
    }
    std::vector<int> strip = board.results;
    // A history of 20 gives up its first entry to make room for the mark added below, so the strip
    // stays at 20. The even and odd counts still cover all 20 results.
    if (strip.size() == 20) {
        strip.erase(strip.begin());
    }
    // The value 5 is no result: RebuildHistory adds 1 and so picks sprite 6, the mark of the match
    // in play.
    strip.push_back(5);
    RebuildHistory(strip);
    if (ui::Text* text = TextAt(3)) {
        text->SetText("Chẵn " + std::to_string(even));
    }
    if (ui::Text* text = TextAt(4)) {
        text->SetText("Lẻ " + std::to_string(static_cast<int>(board.results.size()) - even));
    }
}

void XocDiaControler::RebuildHistory(const std::vector<int>& results) {
    ui::Image* mark = At(imgToClone, 0);
    engine::Node* strip = mark ? mark->GetNode().Parent() : nullptr;
    if (!strip) {
        return;
    }
    // The first child is the template and must survive, so marks are removed from the end until
    // one child is left. Detaching each mark before destroying it lowers ChildCount at once, which
    // the loop needs in order to end.
    while (strip->ChildCount() > 1) {
        engine::Node* last = strip->LastChild();
        last->SetParent(nullptr, false);
        engine::Destroy(*last);
    }
    for (int result : results) {
        engine::Node& node = strip->CreateChild("Mark");
        node.Rect().SetSizeDelta(mark->GetNode().Rect().SizeDelta());
        auto& image = node.AddComponent<ui::Image>();
        image.SetSprite(SpriteAt(result + 1));
        image.SetCornerRadius(mark->CornerRadius());
        node.SetActive(true);
    }
}

// ---- Phases ----

void XocDiaControler::enterState2(const cards::GameStateDef* state) {
    // Everything is hidden first so that nothing from the previous phase stays usable; the
    // branches below only switch things on.
    for (int i = 0; i < static_cast<int>(stateBtns.size()); ++i) {
        SetButtonShown(i, false);
    }
    const bool dealer = IsDealer();
    // Shows the three sell buttons in both cases; the flag decides whether they can be clicked and
    // which colour they get. A colour list that is too short leaves the colour as it was.
    const auto sellButtons = [this](bool active) {
        for (int i = 4; i <= 6; ++i) {
            if (ui::Button* sell = At(stateBtns, i)) {
                sell->GetNode().SetActive(true);
                sell->SetInteractable(active);
                if (auto* face = sell->GetNode().GetComponent<ui::Image>();
                    face && colorList.size() > (active ? 3u : 2u)) {
                    face->SetColor(colorList[active ? 3 : 2]);
                }
            }
        }
    };
    // The dealer sees the sell buttons in every phase, but inactive; only "sellGate" makes them
    // clickable. This has to follow the loop that hides all buttons.
    if (dealer) {
        sellButtons(false);
    }
    for (ui::Toggle* chip : {At(betTogList, 0), At(betTogList, 1), At(betTogList, 2), At(betTogList, 3)}) {
        SetShown(chip, false);
    }
    for (int s = 7; s <= 12; ++s) {
        SetShown(NodeAt(sellBuyList, s), false);
    }
    // With no state the reset ends here, before the gates are disabled and the side-bet offer is
    // hidden.
    if (!state) {
        return;
    }
    for (const auto& gate : xocDiaBtnList) {
        if (ui::Button* button = gate.Get()) {
            button->SetInteractable(false);
        }
    }
    SetShown(NodeAt(sellBuyList, 13), false);

    const std::string& code = state->code;
    if (code == "shake") {
        ShowStatus("Nhà cái xóc đĩa");
        if (engine::Node* bowl = NodeAt(diaBatRtf, 0)) {
            // Stored before StartShake, so that the bowl's position is taken before this shake
            // moves it.
            bowlHome = bowl->Rect().AnchoredPosition();
        }
        // While this is set, OnSetTurn starts no countdown for an ordinary turn.
        isShaking = true;
        SetCountdown(0, false);
        StartShake();
    } else if (code == "bet") {
        // The dealer does not stake, so the gates stay disabled and the chips, bet actions and
        // side-bet sliders stay hidden.
        if (dealer) {
            ShowStatus("Chờ người chơi đặt cửa");
            return;
        }
        shell::PlayUiSound(shell::SoundType::Card_Ready);
        for (const auto& gate : xocDiaBtnList) {
            if (ui::Button* button = gate.Get()) {
                button->SetInteractable(true);
            }
        }
        ShowStatus("Hãy chọn cửa để đặt");
        for (ui::Toggle* chip : {At(betTogList, 0), At(betTogList, 1), At(betTogList, 2), At(betTogList, 3)}) {
            SetShown(chip, true);
        }
        for (int i = 0; i <= 2; ++i) {
            SetButtonShown(i, true);
        }
        ShowSideBetSliders();
    } else if (code == "sellGate") {
        if (dealer) {
            ShowStatus("Nhà cái bắt đầu cân cửa");
            sellButtons(true);
        } else {
            ShowStatus("Thời gian cân cửa");
        }
    } else if (code == "buyGate") {
        if (!dealer) {
            SetButtonShown(3, true);
        }
    }
}

// ---- Countdown, turns, leaving ----

void XocDiaControler::SetCountdown(int seconds, bool run) {
    // The seconds count only when run is true; callers that stop the countdown pass 0.
    if (!run) {
        StopCountdown(true);
        return;
    }
    StartCountdown(seconds);
}

engine::Routine XocDiaControler::CrStartCountdown(int timeOut) {
    engine::Ref<ui::Text> text = CountdownText();
    if (!text) {
        co_return;
    }
    text->GetNode().SetActive(true);
    // A timeOut of 3 shows 3, 2 and 1 for a second each; 0 or less skips the loop and leaves the
    // old text.
    for (int count = timeOut; count >= 1; --count) {
        text->SetText(std::to_string(count));
        co_await engine::Seconds{1};
    }
    // Drops the handle of the routine that is ending, so it no longer stands for a running
    // countdown.
    startCountdown = {};
}

void XocDiaControler::OnSetTurn(core::IncomingMessage& message) {
    const cards::frames::Turn turn = cards::frames::ReadTurn(message);
    // Slot -2 is treated as the pause before a shake, not as a player's turn. A pause without time
    // is ignored and leaves a running countdown alone.
    if (turn.svSlot == -2) {
        if (turn.seconds <= 0) {
            return;
        }
        // This is where a leave registered through ProcessExitGame is carried out. Either way the
        // method returns, so a player waiting to leave gets no pause countdown or status.
        if (registeredToLeave) {
            // A pause inside a running match leaves nothing: the leave waits for the match's end.
            if (!matchRunning) {
                backToTableList();
            }
            return;
        }
        SetCountdown(turn.seconds, true);
        ShowStatus("Nhà cái chuẩn bị xóc");
        if (IsDealer()) {
            SetButtonShown(7, true);
        }
        return;
    }
    // A turn without time stops the countdown even during a shake, while a timed turn is dropped
    // until the shake is over.
    if (turn.seconds < 1) {
        SetCountdown(0, false);
    } else if (!isShaking) {
        SetCountdown(turn.seconds, true);
    }
}

void XocDiaControler::ProcessExitGame() {
    if (LeavePending()) {
        return;
    }
    if (!matchRunning) {
        if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
            overlay->delCoins(nullptr);
        }
        backToTableList();
        return;
    }
    // During a match each press flips the registration, so a second press withdraws the leave.
    registeredToLeave = !registeredToLeave;
    ShowLeaveRegistered(registeredToLeave);
}

void XocDiaControler::ShowLeaveRegistered(bool registered) {
    if (engine::Node* notice = notiText.Get()) {
        if (auto* text = notice->GetComponentInChildren<ui::Text>(true)) {
            text->SetText(registered ? kRegisteredText : kUnregisteredText);
        }
        notice->SetActive(true);
        // An earlier timer would hide the new notice too soon: with presses at 0 and 1.5 seconds
        // it would vanish at 2 instead of 3.5.
        if (hideNotice_) {
            StopRoutine(std::exchange(hideNotice_, {}));
        }
        hideNotice_ = StartRoutine(CrHideNotice());
    }
    if (engine::Node* back = btnBackImg.Get()) {
        // The negative x scale mirrors the image, and its position shifts with it; the two belong
        // together and must be changed as a pair.
        back->Rect().SetLocalScale(registered ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
        back->Rect().SetAnchoredPosition(registered ? engine::Vec2{115, -7.5f} : engine::Vec2{7.5f, -7.5f});
    }
}

engine::Routine XocDiaControler::CrHideNotice() {
    co_await engine::Seconds{2};
    SetShown(notiText.Get(), false);
    // Cleared so that the next notice does not try to stop a routine that has already ended.
    hideNotice_ = {};
}

void XocDiaControler::changeClientMode(bool on) {
    // Switching off only clears the flag; a dialog already open stays until one of its buttons
    // closes it.
    clientModePending = on;
    if (on) {
        SetShown(panelConfirmDialog.Get(), true);
    }
}

void XocDiaControler::Ok_panelConfirmDialog() {
    SetShown(panelConfirmDialog.Get(), false);
    clientModePending = false;
    // Confirming follows the same path as the leave button, so during a match it flips the
    // registration instead of leaving at once.
    ProcessExitGame();
}

void XocDiaControler::Close_panelConfirmDialog() {
    SetShown(panelConfirmDialog.Get(), false);
}

void XocDiaControler::showChatBox() {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::ChatPopup);
    }
}

void XocDiaControler::openSettingPanel() {
    if (auto popups = shell::PopupManager::Instance()) {
        popups->ShowPopup(shell::PopupType::Setting);
    }
}

} // namespace games::dice::xocdia
