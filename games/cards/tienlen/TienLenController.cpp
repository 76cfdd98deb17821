/*
 * Turns the server's commands for a Tiến Lên table into calls on the card views, the seats and the
 * screen's widgets, and sends the player's own plays back. registerHandler ties each command to
 * its handler, and handlers that concern a seat translate the server's slot to a view seat before
 * using it. OnStartMatch opens a match by clearing the last one; OnGameOver ends it by storing
 * result texts, which CrFlyCoins shows and CrAfterGameOver later clears. Changes to the own hand
 * that could collide with a drag are queued through RunWhenHandSettled.
 */
#include "games/cards/tienlen/TienLenController.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/TableWidgets.h"
#include "games/cards/tienlen/TienLenTexts.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace cards::tienlen {
namespace {

CardTableConfig TienLenConfig() {
    CardTableConfig config;
    config.seatCount = TienLenController::kSeats;
    config.placeCode = "TLMN";
    config.titlePrefix = "Tiến Lên Miền Nam - ";
    config.beautifulHandCommand = "TLMN.BAIDEP";
    config.gameCode = "1";
    return config;
}

void PlayEffect(shell::EffectSoundType type) {
    if (engine::Ref<shell::SoundNewManager> sound = shell::SoundNewManager::Instance()) {
        sound->PlayEffectSoundSE(type);
    }
}

// "+1,500", "+0", "-1,500": the sign, then the amount with thousands separators.
std::string MoneyText(std::int64_t money) {
    // The cast to unsigned comes before the negation because -money would overflow for the
    // smallest 64-bit value. For -1500 the amount is 1500, and the sign is put in front
    // separately.
    const std::uint64_t amount = money < 0 ? 0 - static_cast<std::uint64_t>(money) : static_cast<std::uint64_t>(money);
    return (money < 0 ? "-" : "+") + core::NetworkHub::FormatThousands(std::to_string(amount));
}

// A card count as the badge shows it; anything else counts as 0.
int CountOf(const std::string& text) {
    int value = 0;
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number that fits an int: "13" gives 13, while "", "13 " and "x"
    // give 0.
    return error == std::errc() && at == text.data() + text.size() ? value : 0;
}

NoSeats noSeats;

} // namespace

// resultMoneyText starts with one empty text per view seat; CrFlyCoins takes an empty text to mean
// that the seat has no result.
TienLenController::TienLenController() : CardTableSession(TienLenConfig()), resultMoneyText(kSeats) {}

bool TienLenController::ClaimInstance() {
    return ClaimInstanceOf(instance);
}

void TienLenController::OnCreated() {
    ui = GetNode().GetComponent<TienLenUIControl>();
    RememberPointLabelHomes();
    // The signals are connected once, to the view that CardView() finds at this moment, so the
    // card view has to be in place before this call.
    ListenToHand();
}

// Pressing a hand card in the turn state offers the unselect button; a drag that loses its target hides it.
void TienLenController::ListenToHand() {
    TienLenCardView& view = CardView();
    view.handCardPressed.Connect(*this, [this] {
        // Button 0 is the unselect button. It is touched only while hidden, so further presses in
        // the same turn do nothing.
        if (currentStateName == turnStateName && !stateBtns.empty() && stateBtns[0] &&
            !stateBtns[0]->GetNode().ActiveSelf()) {
            SetButtonShown(0, true);
        }
    });
    view.dragTargetMissing.Connect(*this, [this] { SetButtonShown(0, false); });
}

CardTableSeats& TienLenController::Seats() {
    // Falls back to noSeats while no seats are set, so callers can use the reference without a
    // check.
    return seats ? *seats : noSeats;
}

// Looks the view up on each call instead of keeping a pointer. When none is found, noCardView_
// answers as an empty hand and the handlers need no special case.
TienLenCardView& TienLenController::CardView() const {
    if (auto* view = GetNode().GetComponentInChildren<TienLenCardView>(true)) {
        return *view;
    }
    return noCardView_;
}

void TienLenController::registerHandler() {
    Subscribe("KICK_PLAYER", [this](core::IncomingMessage& m) { OnKickPlayer(m); });
    Subscribe("SLOT_IN_TABLE_CHANGED", [this](core::IncomingMessage& m) { OnSlotInTableChanged(m); });
    Subscribe("SET_TURN", [this](core::IncomingMessage& m) { OnSetTurn(m); });
    Subscribe("MOVE", [this](core::IncomingMessage& m) { OnMove(m); });
    Subscribe("CLEAR_CARDS", [this](core::IncomingMessage& m) { OnClearCards(m); });
    Subscribe("GAMEOVER", [this](core::IncomingMessage& m) { OnGameOver(m); });
    Subscribe("START_MATCH", [this](core::IncomingMessage& m) { OnStartMatch(m); });
    Subscribe("SHOW_PLAYER_CARD", [this](core::IncomingMessage& m) { OnShowPlayerCard(m); });
    Subscribe("ENTER_STATE", [this](core::IncomingMessage& m) { OnEnterState(m); });
    Subscribe("SET_PLAYER_ATTR", [this](core::IncomingMessage& m) { OnSetPlayerAttr(m); });
}

bool TienLenController::OwnHandHasCards() const {
    return CardView().HandHasCards();
}

void TienLenController::ShowTitle(const std::string& title) {
    if (TienLenUIControl* screen = ui.Get()) {
        screen->SetGameNameText(title);
    }
}

ui::Text* TienLenController::CountdownText() {
    TienLenUIControl* screen = ui.Get();
    // Entry 0 of countDownTextArr is the countdown, while entries 1 and up are the other seats'
    // card counts; CardCount therefore refuses seat 0.
    return screen && !screen->countDownTextArr.empty() ? screen->countDownTextArr[0].Get() : nullptr;
}

void TienLenController::ShowLeaveRegistered(bool registered) {
    CardTableSession::ShowLeaveRegistered(registered);
    if (TienLenUIControl* screen = ui.Get()) {
        screen->ShowBackRegistered(registered);
    }
}

ui::Text* TienLenController::CardCount(int viewSeat) const {
    const TienLenUIControl* screen = ui.Get();
    if (!screen || viewSeat < 1 || viewSeat >= static_cast<int>(screen->countDownTextArr.size())) {
        return nullptr;
    }
    return screen->countDownTextArr[viewSeat].Get();
}

void TienLenController::ResetCardCount(int viewSeat) {
    if (ui::Text* count = CardCount(viewSeat)) {
        SetShown(count->GetNode().Parent(), false);
        // The hidden badge is put back to a full hand because OnMove subtracts from the text
        // itself: after a first move of 3 cards it reads 10.
        count->SetText("13");
    }
}

void TienLenController::OnSeatLeft(int viewSeat) {
    // The own seat has no card count badge, and its hand is not hidden here.
    if (viewSeat == 0) {
        return;
    }
    SetShown(Seats().OwnerMark(viewSeat), false);
    if (TienLenUIControl* screen = ui.Get(); screen && viewSeat < static_cast<int>(screen->playerHandCardArr.size())) {
        SetShown(screen->playerHandCardArr[viewSeat].Get(), false);
    }
    ResetCardCount(viewSeat);
}

void TienLenController::SetButtonShown(std::size_t index, bool shown) {
    // An index past the end is ignored, so callers may name buttons 0 to 2 even when the scene
    // sets fewer.
    if (index < stateBtns.size()) {
        SetShown(stateBtns[index].Get(), shown);
    }
}

void TienLenController::enterState2(const GameStateDef* state) {
    // A null state changes nothing: the previous state's name and buttons stay.
    if (!state) {
        return;
    }
    currentStateName = state->code;
    // All buttons are hidden first, so any state other than the turn state ends with none showing.
    for (std::size_t i = 0; i < stateBtns.size(); ++i) {
        SetButtonShown(i, false);
    }
    if (TienLenUIControl* screen = ui.Get()) {
        SetShown(screen->blockObject.Get(), false);
    }
    if (currentStateName == turnStateName) {
        shell::PlayUiSound(shell::SoundType::Card_Set_Turn);
        // On entering the turn, unselect is offered only when at least two cards are prepared; a
        // single one brings it up through handCardPressed instead.
        SetButtonShown(0, CardView().PreparedCount() > 1);
        SetButtonShown(1, true);
        SetButtonShown(2, true);
    }
}

// The board comes with START_MATCH and, for a player who comes back to a running match, with the table data.
std::function<void()> TienLenController::ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) {
    if (!playing) {
        // An empty function tells the caller that there is no board; nothing is read from the
        // message in that case.
        return {};
    }
    // The board is read now but shown later, so the returned function owns the entries and does
    // not depend on the message.
    std::vector<frames::BoardEntry> board = frames::ReadBoard(message);
    return [this, board = std::move(board), reconnect] { ShowBoard(board, reconnect); };
}

void TienLenController::ShowBoard(const std::vector<frames::BoardEntry>& board, bool reconnect) {
    TienLenCardView& view = CardView();
    for (const frames::BoardEntry& entry : board) {
        // -1 is the table; a seat without a record shows nothing.
        const int seat = entry.svSlot < 0 ? entry.svSlot : RecordSeatOf(entry.svSlot);
        if (seat != -1 && !IsSeat(seat)) {
            continue;
        }
        for (const frames::BoardZone& zone : entry.zones) {
            // A count of 0 or more stands for cards known only by number: 13 at seat 2 deals 13
            // cards there. Such zones are skipped for the own seat and the table. A negative count
            // means that the zone lists its cards.
            if (zone.count >= 0) {
                if (seat >= 1) {
                    view.CrDevideCardForOtherPlayer(seat, zone.count, reconnect);
                }
                continue;
            }
            std::vector<int> cards = cards::frames::CardIdsOnly(zone.cards, "A board of the table");
            // Listed cards are used in two cases only: zone kind 1 of the own seat is dealt as the
            // hand, and the table's cards are laid as its set. Cards listed for another seat are
            // ignored.
            if (seat == 0 && zone.kind == 1) {
                view.CrDevideCardForMe(cards, reconnect);
            } else if (seat == -1) {
                view.LayTableSet(cards);
            }
        }
    }
}

void TienLenController::OnStartMatch(core::IncomingMessage& message) {
    // The match points precede the board in the message and must be read past before ReadBoard can
    // start.
    cards::frames::SkipMatchPoints(message);
    std::function<void()> showBoard = ReadBoard(message, true, false);

    shell::PlayUiSound(shell::SoundType::Card_Start);
    // Left set, this flag would make ShowGameOver label the next ordinary winner "THẮNG TRẮNG".
    whiteWin = false;
    matchRunning = true;
    // The old cards and results go before the new board is shown, so that the cleanup does not
    // catch the cards just dealt.
    CardView().ClearForNewMatch();
    ClearResults();
    if (showBoard) {
        showBoard();
    }
}

void TienLenController::ClearResults() {
    ClearResultLabels(resultMoneyText);
}

void TienLenController::OnMove(core::IncomingMessage& message) {
    const frames::Move move = frames::ReadMove(message);
    shell::PlayUiSound(shell::SoundType::Card_Drop);
    const std::vector<int> cards = cards::frames::CardIdsOnly(move.cards, "A move");
    const int seat = ToViewSlot(move.svSlot);
    TienLenCardView& view = CardView();
    if (seat != 0) {
        view.moveCard(cards, seat, "");
        if (ui::Text* count = CardCount(seat)) {
            // The badge is the only count used here: "13" less 2 cards becomes "11". It stops at
            // 0, also when its text was not a number.
            const int left = CountOf(count->GetText()) - static_cast<int>(cards.size());
            count->SetText(std::to_string(left > 0 ? left : 0));
        }
        return;
    }
    // The flag is off once the server has answered the player's own FIRE_CARD, so that move is
    // shown at once; myCard then turns it on again.
    if (!view.IsAutoDiscard()) {
        view.myCard(cards, "remove");
        return;
    }
    // The server played for the player: the move waits for the hand to settle.
    view.RunWhenHandSettled([this, cards] { CardView().myCard(cards, "remove"); });
}

void TienLenController::OnClearCards(core::IncomingMessage& /*message*/) {
    CardView().ClearTable();
}

void TienLenController::OnShowPlayerCard(core::IncomingMessage& message) {
    const frames::ShownCards shown = frames::ReadShownCards(message);
    const std::vector<int> cards = cards::frames::CardIdsOnly(shown.cards, "A shown hand");
    const int seat = ToViewSlot(shown.svSlot);
    TienLenCardView& view = CardView();
    if (seat == 0) {
        // Whatever was still waiting for the hand to settle is dropped first, since the final
        // cards replace it.
        view.ClearPendingHandAction();
        // The reveal waits only when cards are prepared and a drag is under way; a card merely
        // pressed does not delay it.
        if (view.PreparedCount() == 0 || !view.IsDragging()) {
            view.myCard(cards, "show");
        } else {
            view.RunWhenHandSettled([this, cards] { CardView().myCard(cards, "show"); });
        }
        return;
    }
    view.moveCard(cards, seat, "show");
    if (TienLenUIControl* screen = ui.Get(); screen && seat < static_cast<int>(screen->playerHandCardArr.size())) {
        SetShown(screen->playerHandCardArr[seat].Get(), false);
    }
}

void TienLenController::OnSetPlayerAttr(core::IncomingMessage& message) {
    const cards::frames::PlayerAttr attr = cards::frames::ReadPlayerAttr(message);
    // Attributes dropped here and by the kind check below have no effect at all. Of the rest,
    // "freeze" writes silently on the seat's point label, "white_win" plays the sound and writes
    // on the seat's own label, and any other plays the sound and uses the shared banner.
    if (attr.attribute == "pass_turn" || attr.attribute == "bet" || attr.attribute.empty()) {
        return;
    }
    if (attr.kind != 0 && attr.kind != 2) {
        return;
    }
    // The marks on a seat go only to a seat that a player holds; the table's banner shows whoever it names.
    const int seat = RecordSeatOf(attr.svSlot);
    if (attr.attribute == "freeze") {
        if (ui::Text* point = seat >= 0 ? Seats().PointLabel(seat) : nullptr) {
            point->SetText(std::string(SpecialHandText(attr.attribute)));
            point->GetNode().SetActive(true);
        }
        return;
    }
    shell::PlayUiSound(shell::SoundType::Card_Start_Match);
    TienLenUIControl* screen = ui.Get();
    if (attr.attribute == "white_win") {
        // Set even when the value has no text or the seat no label, because ShowGameOver chooses
        // the winner's wording by it.
        whiteWin = true;
        const auto& texts = InstantWinTexts();
        if (auto text = texts.find(attr.value);
            text != texts.end() && screen && seat >= 0 && seat < static_cast<int>(screen->whiteWinTextArr.size())) {
            if (ui::Text* label = screen->whiteWinTextArr[seat].Get()) {
                label->SetText(text->second);
                label->GetNode().SetActive(true);
            }
        }
        return;
    }
    if (!screen || !screen->attText) {
        return;
    }
    screen->attText->SetText(std::string(SpecialHandText(attr.attribute)));
    screen->attText->GetNode().SetActive(true);
    // A newer banner keeps its full 3 s.
    if (hideAttText_) {
        StopRoutine(hideAttText_);
    }
    hideAttText_ = StartRoutine(CrHideAttText());
}

engine::Routine TienLenController::CrHideAttText() {
    co_await engine::Seconds{3};
    if (TienLenUIControl* screen = ui.Get(); screen && screen->attText) {
        screen->attText->GetNode().SetActive(false);
    }
    // Forgets the finished routine, so the next banner does not try to stop it.
    hideAttText_ = {};
}

void TienLenController::OnGameOver(core::IncomingMessage& message) {
    const cards::frames::GameOver over = cards::frames::ReadGameOver(message);
    // Has to come before CrFlyCoins, which reads the money texts stored here. The coins then run
    // on their own clock, while the clearing waits for the hand to settle.
    ShowGameOver(over);
    StartRoutine(CrFlyCoins());
    CardView().RunWhenHandSettled([this] { StartRoutine(CrAfterGameOver()); });
}

void TienLenController::ShowGameOver(const cards::frames::GameOver& over) {
    StopTurn();
    // Font 0 is for losers and font 1 for winners; a list that is too short gives an empty font
    // name.
    const std::string loserFont = tlmnFontList.size() > 0 ? tlmnFontList[0] : std::string();
    const std::string winnerFont = tlmnFontList.size() > 1 ? tlmnFontList[1] : std::string();
    for (const cards::frames::GameOver::Entry& entry : over.entries) {
        const int seat = RecordSeatOf(entry.svSlot);
        if (seat < 0) {
            continue;
        }
        if (mySvSlot >= 0 && entry.svSlot == mySvSlot) {
            // A result of 0 sounds like a loss: the winning sound needs at least 1. With no own
            // slot, mySvSlot is negative and neither sound plays.
            PlayEffect(entry.money < 1 ? shell::EffectSoundType::CardLose : shell::EffectSoundType::Phom_Win);
        } else {
            ResetCardCount(seat);
        }
        // The label is only filled in here; CrFlyCoins makes it visible after its delay.
        if (ui::Text* earn = Seats().EarnLabel(seat)) {
            if (entry.place == 1) {
                earn->SetFontSize(whiteWin ? 30 : 60);
                earn->SetFont(winnerFont);
                earn->SetText(whiteWin ? "THẮNG TRẮNG" : "NHẤT");
            } else {
                earn->SetFont(loserFont);
                earn->SetText(std::string(PlaceText(entry.place)));
            }
        }
        resultMoneyText[seat] = MoneyText(entry.money);
    }
}

engine::Routine TienLenController::CrFlyCoins() {
    // The delay and the sound follow the choice made before the wait, while the check further down
    // reads registeredToLeave afresh, so a player who registers during the wait still leaves.
    const bool registered = registeredToLeave;
    co_await engine::Seconds{registered ? 1.0f : 2.0f};
    if (!registered) {
        shell::PlayUiSound(shell::SoundType::Card_Tai_Xiu_Bet);
    }
    if (TienLenUIControl* screen = ui.Get(); screen && screen->attText) {
        screen->attText->GetNode().SetActive(false);
    }
    const std::string loserFont = tlmnFontList.size() > 0 ? tlmnFontList[0] : std::string();
    const std::string winnerFont = tlmnFontList.size() > 1 ? tlmnFontList[1] : std::string();
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string& money = resultMoneyText[seat];
        if (money.empty()) {
            continue;
        }
        SetShown(Seats().EarnLabel(seat), true);
        if (ui::Text* point = Seats().PointLabel(seat)) {
            // MoneyText writes a minus only for negative amounts, so "+0" gets the winner's font.
            point->SetFont(money.find('-') != std::string::npos ? loserFont : winnerFont);
            point->SetText(money);
            point->GetNode().SetActive(true);
            // The target is relative to where the label stands now: from y = 100 it slides to 20
            // in one second.
            tween::DOLocalMoveY(point->GetNode(), point->Rect().LocalPosition().y - 80, 1.0f);
        }
    }
    if (registeredToLeave) {
        // A leaving player's match ends here, after about one second if registered from the start;
        // otherwise it ends after 2 + 1 seconds.
        matchRunning = false;
        backToTableList();
        co_return;
    }
    co_await engine::Seconds{1};
    matchRunning = false;
}

engine::Routine TienLenController::CrAfterGameOver() {
    TienLenCardView& view = CardView();
    view.ClearPendingHandAction();
    view.DestroyDealFlights();
    if (matchRunning) {
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds{5};
    // The view is looked up again, since the reference taken at the start may no longer hold after
    // the wait.
    CardView().ClearAfterGameOver();
    TienLenUIControl* screen = ui.Get();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (screen && seat < static_cast<int>(screen->whiteWinTextArr.size())) {
            SetShown(screen->whiteWinTextArr[seat].Get(), false);
        }
    }
    ClearResults();
}

void TienLenController::stateBtnsAction(std::string_view action) {
    if (action == "unselect") {
        CardView().LowerChosenCards();
        SetButtonShown(0, false);
    } else if (action == "fire") {
        FireChosenCards();
    } else if (action == "pass") {
        core::CommandMessage pass("PASS_TURN");
        pass.WriteHeader();
        SendPlay(std::move(pass));
    }
}

// Sends the chosen cards but leaves them in the hand; they go to the table when the server's MOVE
// reaches OnMove.
void TienLenController::FireChosenCards() {
    const std::vector<int> chosen = CardView().ChosenCards();
    if (chosen.empty()) {
        if (auto popups = shell::PopupManager::Instance()) {
            popups->OpenToast(kNoCardChosenText, 2.5f);
        }
        return;
    }
    core::CommandMessage fire("FIRE_CARD");
    fire.WriteHeader();
    // Mode 1 takes a single card as a plain byte, any other mode or no state a list: with cards 5
    // and 9 chosen, mode 1 sends just 5, the others both.
    if (currentState && currentState->mode == 1) {
        fire.WriteByte(chosen.front());
    } else {
        fire.WriteByteList(chosen);
    }
    // The flag changes on the reply, not on sending, so an unanswered request leaves the next own
    // MOVE on the waiting path for server plays.
    SendPlay(std::move(fire), [this](core::IncomingMessage&) { CardView().SetIsAutoDiscard(false); });
}

} // namespace cards::tienlen
