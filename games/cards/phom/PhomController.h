#pragma once

#include "games/cards/CardTableFrames.h"
#include "games/cards/CardTableSession.h"
#include "games/cards/phom/PhomCardView.h"
#include "games/cards/phom/PhomFrames.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Button;
class Text;
} // namespace ui

namespace cards::phom {

class PhomUIControl;

// The Phỏm table of four seats. The shared session runs the table; this controller adds what is Phỏm's own:
// the start of a match and its board (which also rebuilds a running match for a player who comes back), the
// server's moves between the deck, the hands, the discard rows and the meld rows, the six actions of the
// player, the draw the client makes for the player a second before the turn ends, and the results. Every rule
// of play is the server's: the client sends the raised cards as they are and shows the verdict. The cards
// themselves are the card views' (PhomCardView), which the controller calls by operation. Main thread.
class PhomController : public CardTableSession {
public:
    static inline engine::Ref<PhomController> instance;
    static constexpr int kSeats = 4;
    static constexpr int kStateButtons = 6;
    static constexpr const char* kNoCardChosenText = "Bạn chưa chọn bài";
    static constexpr const char* kTooManyToDiscardText = "Bạn không được chọn quá 2 quân bài";
    static constexpr const char* kSendOneText = "Chỉ được gửi lần lượt từng lá";

    // The anchors of the table in canvas units: 0 to 3 the coin anchors of view seats 0 to 3, 15 the deck
    // (where drawn and dealt cards start), 16 where an own laid-down card that is no longer in the hand starts.
    static constexpr std::array<engine::Vec2, 17> kTablePoints = {{{90, 180},
                                                                   {1576, 542},
                                                                   {793, 818},
                                                                   {28, 547},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {},
                                                                   {814, 514},
                                                                   {399, 110}}};
    static constexpr std::size_t kDeckPoint = 15;
    static constexpr std::size_t kLaidDownPoint = 16;

    PhomController();

    // The table's widgets, from the same object.
    engine::Ref<PhomUIControl> ui;
    // How the seats show; set by the scene before the first frame.
    std::unique_ptr<CardTableSeats> seats;
    // The state buttons, with the actions "eat", "take", "remove", "drop", "drop2", "send".
    std::vector<engine::Ref<ui::Button>> stateBtns;
    // The seat labels' fonts: [0] the loser's, [1] the winner's.
    std::vector<std::string> phomFontList;
    // The money result of each view seat ("+0", "-1,500"); not empty while that seat's result is on show.
    std::vector<std::string> resultTexts;
    // The results of the last match are on screen.
    bool gameOverShown = false;
    // A "full_band" attribute arrived in the running match.
    bool fullBand = false;

    // The card views of the scene (a component on this object or below it), or none.
    PhomCardView& CardView() const;

    // The place label of a view seat; null outside the table.
    ui::Text* PlaceLabel(int viewSeat) { return IsSeat(viewSeat) ? Seats().EarnLabel(viewSeat) : nullptr; }

    // The state buttons call it with their action; an action the table does not know sends nothing.
    void stateBtnActions(std::string_view action);

protected:
    bool ClaimInstance() override;
    void OnCreated() override;
    void Update(float deltaTime) override;
    CardTableSeats& Seats() override;
    void registerHandler() override;
    std::function<void()> ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) override;
    void enterState2(const GameStateDef* state) override;
    bool PlayerInMatch() const override;
    bool OwnHandHasCards() const override;
    void ShowTitle(const std::string& title) override;
    ui::Text* CountdownText() override;
    void ShowLeaveRegistered(bool registered) override;
    void OnSeatLeft(int viewSeat) override;
    void ResumeTable(const cards::frames::TableSection& table, const GameStateDef* state) override;

private:
    void OnMove(core::IncomingMessage& message);
    void OnStartMatch(core::IncomingMessage& message);
    void OnSetCards(core::IncomingMessage& message);
    void OnSetPlayerAttr(core::IncomingMessage& message);
    void OnShowPlayerCard(core::IncomingMessage& message);
    void OnGameOver(core::IncomingMessage& message);

    void ShowMove(const frames::Move& move, const std::vector<int>& cards);
    // An own lay-down or discard: shown at once when it answers the player's own request, else held back
    // until the hand is ready.
    void ShowOwnMove(std::vector<int> cards, std::string action);
    void ShowBoard(const std::vector<cards::frames::BoardEntry>& board, bool reconnect);
    void ShowDeck(bool shown);
    void SetButtonShown(std::size_t index, bool shown);
    // Puts the result labels of every seat with a result back: hidden, at home, scale 1.
    void ClearResults();

    // The results (defined with the results display).
    void ShowGameOver(const cards::frames::GameOver& over);
    engine::Routine CrFlyCoins(std::vector<int> winners, std::vector<int> losers);
    void ShowResults();
    // An Ù grows from the deck and shrinks back onto the seat's place label.
    void ShowWinFlourish(ui::Text& placeLabel);
    void StartAfterGameOver();
    engine::Routine CrAfterGameOver();

    mutable NoPhomCardView noCardView_;
};

// The points label of a revealed hand: the sum of the card ranks (ace 1 up to king 13) and " điểm"; a hand of
// nine cards shows no points.
std::string PointsText(const std::vector<int>& cards);

} // namespace cards::phom
