#pragma once

#include "games/cards/CardTableSession.h"
#include "games/cards/tienlen/TienLenCardView.h"
#include "games/cards/tienlen/TienLenFrames.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Button;
}

namespace cards::tienlen {

class TienLenUIControl;

// The Tiến Lên Miền Nam table of four seats. The shared session runs the table; this controller adds what is
// Tiến Lên's own: the start of a match and its board (which also rebuilds a running match for a player who comes
// back), the moves, the clearing of the table between leads, the special hands and instant wins the server
// announces, the results, and the three state buttons that send the player's play. Every rule of play is the
// server's: the client sends the chosen cards and shows the verdict. The cards themselves are the card views'
// (TienLenCardView), which the controller calls by operation. Main thread.
class TienLenController : public CardTableSession {
public:
    static inline engine::Ref<TienLenController> instance;
    static constexpr int kSeats = 4;
    static constexpr const char* kNoCardChosenText = "Bạn chưa chọn bài";

    TienLenController();

    // The table's widgets, from the same object.
    engine::Ref<TienLenUIControl> ui;
    // How the seats show; set by the scene before the first frame.
    std::unique_ptr<CardTableSeats> seats;
    // The state buttons: 0 lowers the chosen cards, 1 fires them, 2 passes (actions "unselect", "fire", "pass").
    std::vector<engine::Ref<ui::Button>> stateBtns;
    // The seat labels' fonts: [0] the loser's, [1] the winner's.
    std::vector<std::string> tlmnFontList;
    // A "white_win" attribute arrived in this match.
    bool whiteWin = false;
    // The money result of each seat ("+0", "-1,500"); not empty while that seat's result is on show.
    std::vector<std::string> resultMoneyText;

    // The card views of the scene (a component on this object that implements the interface), or none.
    TienLenCardView& CardView() const;

    // The state buttons call it with their action text.
    void stateBtnsAction(std::string_view action);

protected:
    bool ClaimInstance() override;
    void OnCreated() override;
    CardTableSeats& Seats() override;
    void registerHandler() override;
    std::function<void()> ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) override;
    void enterState2(const GameStateDef* state) override;
    bool OwnHandHasCards() const override;
    void ShowTitle(const std::string& title) override;
    ui::Text* CountdownText() override;
    void ShowLeaveRegistered(bool registered) override;
    void OnSeatLeft(int viewSeat) override;

private:
    void OnMove(core::IncomingMessage& message);
    void OnClearCards(core::IncomingMessage& message);
    void OnGameOver(core::IncomingMessage& message);
    void OnStartMatch(core::IncomingMessage& message);
    void OnShowPlayerCard(core::IncomingMessage& message);
    void OnSetPlayerAttr(core::IncomingMessage& message);

    void ShowBoard(const std::vector<frames::BoardEntry>& board, bool reconnect);
    void ShowGameOver(const cards::frames::GameOver& over);
    // Puts the result labels of every seat with a result back: hidden, at home, scale 1.
    void ClearResults();
    void FireChosenCards();

    // The seat's card-count badge (seats 1 to 3): its text, and the badge (the text's parent).
    ui::Text* CardCount(int viewSeat) const;
    void ResetCardCount(int viewSeat);
    void SetButtonShown(std::size_t index, bool shown);
    void ListenToHand();

    // The results on the seats, then the leave of a player who asked for it.
    engine::Routine CrFlyCoins();
    // Clears the table 5 s after the results.
    engine::Routine CrAfterGameOver();
    engine::Routine CrHideAttText();

    mutable NoCardView noCardView_;
    engine::RoutineHandle hideAttText_;
};

} // namespace cards::tienlen
