#pragma once

#include "games/cards/CardTableSession.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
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
class Text;
} // namespace ui

namespace cards::tienlenboard {

class CardControl;

// The second Tiến Lên board: a four-seat Tiến Lên table with its own seat widgets, its own hand and card views
// and its own results. The shared card-table session runs the table data, the seats, the turn ring, the
// countdown, the kick and the leave; the board adds the client-mode exchange before the table data, the match
// start and its deal, the plays, the special hands and the results. Every rule of play is the server's: the
// board sends the chosen cards and shows what comes back. The widgets are the scene's, in arrays by view seat
// (0 is the own seat). Main thread.
class BoardManager : public CardTableSession {
public:
    static inline engine::Ref<BoardManager> instance;
    static constexpr int kSeats = 4;

    BoardManager();

    // The client mode the board asks for when it enters a place itself.
    std::int32_t clientMode = 1;
    // The deal animation of the own hand runs.
    bool dealing = false;
    // The SORT_CARD reply came: the next SET_CARDS is the hand in the server's order.
    bool sortPending = false;
    // The label a special hand gives a seat's next result ("CÓNG"); empty for none.
    std::vector<std::string> resultPrefix;
    // The own hand's card ids in display order.
    std::vector<int> handIds;
    // The table password ENTER_PLACE sends; the scene sets it from the build settings.
    std::string tablePassword;

    // The scene's widgets, by view seat unless said otherwise.
    std::vector<engine::Ref<ui::Image>> playerAvatarList;
    std::vector<engine::Ref<engine::Node>> infoObjectList;
    std::vector<engine::Ref<ui::Text>> nickNameTextList;
    std::vector<engine::Ref<ui::Text>> balanceTextList;
    std::vector<engine::Ref<engine::Node>> ownerList;
    std::vector<engine::Ref<ui::Image>> timeLeapList;
    // The face-down hands of view seats 1 to 3 and their card counts (index = view seat - 1).
    std::vector<engine::Ref<engine::Node>> backCards;
    std::vector<engine::Ref<ui::Text>> cardCountList;
    // The face-down hand a watching player sees at the own seat.
    std::vector<engine::Ref<engine::Node>> player0CardList;
    std::vector<engine::Ref<ui::Text>> moneyEarnedText;
    // [0] the font of a loss or a draw, [1] of a win.
    std::vector<std::string> fontList;
    // Entries 1 and 2 are the play buttons of the own turn.
    std::vector<engine::Ref<ui::Button>> playerButtonList;
    engine::Ref<ui::Text> countDownText;
    engine::Ref<ui::Text> tableTitleText;
    engine::Ref<ui::Text> playerAtt;
    // A notice with a text child; the back button's image.
    engine::Ref<engine::Node> notiText;
    engine::Ref<engine::Node> btnBackImg;
    engine::Ref<engine::Node> helpPanel;
    engine::Ref<engine::Node> invitePanel;
    // Chat bubbles with a text child, and emoji images.
    std::vector<engine::Ref<engine::Node>> chatPanels;
    std::vector<engine::Ref<ui::Image>> chatImoIco;
    // The sprite of an empty seat's avatar.
    std::string addPlayerIcon;

    // The scene's controls.
    void showNoti();
    void openHelpPanel(bool on);
    void openSettingPanel();
    void showChatBox();
    void openInvitePanel(bool open);
    void showPlayerInfo(int viewSeat) override;
    // Enters another table from the board (nothing in the client calls it yet).
    void requestEnterPlace(const std::string& place);
    // Asks the server for a client mode; the reply stores it and asks for the table data again.
    void changeClientMode(std::int32_t mode);
    // The seat's balance text for a server seat (the lobby's balance router serves the other Tiến Lên table).
    void balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t star) override;
    // A chat line (no sprite) or an emoji of the player with that nickname, on his seat.
    void showChatPanels(const std::string& nickName, const std::string& text, const std::string& emoji,
                        const std::string& sprite);

    // The own hand and the cards on the table.
    // The hand of a running match as the table data has it, shown at once.
    void setMyCard(const std::vector<int>& ids);
    // The deal of a match: face-down cards fly to the other seats and the own cards turn up.
    void flipCards(const std::vector<int>& ids);
    // The play buttons: the chosen cards (possibly none), a pass, the server's order of the hand.
    void FireCard();
    void PassTurn();
    void sortCard();
    // A play of a seat flies from that seat onto the table.
    void MoveCard(const std::vector<int>& cards, int svSlot);
    // The ids of the chosen cards in hand order.
    std::vector<int> SelectedIds() const;
    // A card of the hand was dropped at another index: the id and the view move there alike (an index beyond
    // the hand's ids is taken as its last), and the chosen cards stand raised again.
    void changeCardInMyCardList(int from, int to);
    void changeSelectedCard(int from, int to);
    // Places the hand's children (cards and a drag's gap) at their slots by index, heights kept.
    void LayOutHand(engine::Node& parent);
    // The x of hand slot i.
    static float SlotX(int index) { return 64 + 108 * static_cast<float>(index); }
    static constexpr engine::Vec2 kCardSize{128, 176};

    // The own hand's views, in the order of their parent's children; each carries a CardControl.
    std::vector<engine::Ref<engine::Node>> myCardList;
    // The card back's sprite.
    std::string back;
    // The template of every card made on the table, and the table's layers: [0] carries a play in flight (its
    // parent moves), [1] older plays, [2] a further layer; the last play; where each seat's cards are revealed.
    engine::Ref<engine::Node> cardToInstantiate;
    std::vector<engine::Ref<engine::Node>> cardLine;
    engine::Ref<engine::Node> cardLine0;
    std::vector<engine::Ref<engine::Node>> showPlayerCardList;
    // The flash where a play lands; [1] tints revealed cards; the template of the coin effects.
    engine::Ref<ui::Image> cardFx;
    std::vector<engine::Color> winLoseColor;
    engine::Ref<engine::Node> coin;
    // The lift of the previous play as a new one lands.
    engine::Vec2 playedStackShift{0, 90};
    // The coin effects: 1 bursts twenty coins out at once, any other mode throws them up one by one.
    void flyCoins(int mode);

    // The board seats a server seat by the formula, also while no record sits there; -1 outside the table.
    int ToViewSlot(int svSlot) const override;

protected:
    bool ClaimInstance() override;
    void OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji) override;
    CardTableSeats& Seats() override;
    void registerHandler() override;
    void getTableDataEx() override;
    std::function<void()> ReadBoard(core::IncomingMessage& message, bool playing, bool reconnect) override;
    void enterState2(const GameStateDef*) override {}
    bool PlayerInMatch() const override;
    void ShowTitle(const std::string& title) override;
    ui::Text* CountdownText() override { return countDownText.Get(); }
    void ShowLeaveRegistered(bool registered) override;
    void OnSeatLeft(int viewSeat) override;
    void ResumeTable(const frames::TableSection& table, const GameStateDef* state) override;
    void OnKicked(const std::string& message) override;
    void OnSetTurn(core::IncomingMessage& message) override;
    void OnOwnerChanged(core::IncomingMessage& message) override;

private:
    friend class BoardSeats;

    void OnStartMatch(core::IncomingMessage& message);
    void OnGameOver(core::IncomingMessage& message);
    void OnSetPlayerAttr(core::IncomingMessage& message);
    void OnMove(core::IncomingMessage& message);
    void OnShowPlayerCard(core::IncomingMessage& message);
    void OnSetCards(core::IncomingMessage& message);
    // SET_CARDS: three bytes the board does not use, then the hand in the server's order.
    static std::vector<int> ReadSortedHand(core::IncomingMessage& message);

    CardControl* ControlOf(std::size_t index) const;
    // Every view of the hand lowered and unchosen.
    void DeselectHand();
    void ShrinkPlayed(const std::vector<int>& cards);
    engine::Routine _resort(std::vector<int> ids);
    engine::Routine _divideCards(int viewSeat);
    engine::Routine _flipCards(std::vector<int> ids);
    engine::Routine _flyCoins();
    // A card of the table made from the template under `parent`, with its pivot and anchors at (0, 0).
    engine::Node* MakeTableCard(engine::Node& parent, int id);

    // Reads the board section (table data, START_MATCH) whole and returns what shows it.
    std::function<void()> ReadBoardSection(core::IncomingMessage& message, bool animate);
    // The plays on the table go; with `reveals` the revealed hands too.
    void ClearTableCards(bool reveals);

    void ShowPlayButtons(bool shown);
    // The turn ring of a view seat from the given fill on; a turn of no seconds shows no ring.
    void RunTurnRing(int viewSeat, int seconds, int elapsed, float fill);
    void FlyResultCoins(const std::vector<int>& winners, const std::vector<int>& losers);

    engine::Routine CrHidePlayerAtt();
    engine::Routine CrHideNotice();

    std::unique_ptr<CardTableSeats> seats_;
    engine::RoutineHandle hidePlayerAtt_;
    engine::RoutineHandle hideNotice_;
    engine::RoutineHandle resort_;
    engine::RoutineHandle flip_;
};

} // namespace cards::tienlenboard
