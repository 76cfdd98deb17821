#pragma once

#include "games/cards/TablePlayerRecord.h"

namespace engine {
class Node;
}

namespace lobby {
class PlayerInCardGameEle;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace cards {

// How a card table shows its seats, by view seat (0 is the own seat). The session asks it for everything it
// shows on a seat; a table whose seats are the common seat widgets uses PlayerSeats, the others (the dealer
// table, the second board) their own. Every view seat passed in lies inside the table.
class CardTableSeats {
public:
    virtual ~CardTableSeats() = default;

    // A player sits there: avatar, nickname, balance, owner mark.
    virtual void Fill(int viewSeat, const TablePlayerRecord& record) = 0;
    // The seat was left: its avatar and its name and balance go.
    virtual void Empty(int viewSeat) = 0;
    // The turn ring of the seat, the seat's balance text and owner mark; null where the seat has none.
    virtual ui::Image* TurnRing(int viewSeat) = 0;
    virtual ui::Text* BalanceText(int viewSeat) = 0;
    virtual engine::Node* OwnerMark(int viewSeat) = 0;
    // The two result labels a table writes at the end of a match: the points (or money) and the place.
    virtual ui::Text* PointLabel(int viewSeat) = 0;
    virtual ui::Text* EarnLabel(int viewSeat) = 0;
    // The common seat widget of the seat, where the table has one; the session's table chat shows through it.
    virtual lobby::PlayerInCardGameEle* Widget(int /*viewSeat*/) { return nullptr; }
};

// Seats without their widgets show nothing (a table before its scene has set them).
class NoSeats final : public CardTableSeats {
public:
    void Fill(int, const TablePlayerRecord&) override {}
    void Empty(int) override {}
    ui::Image* TurnRing(int) override { return nullptr; }
    ui::Text* BalanceText(int) override { return nullptr; }
    engine::Node* OwnerMark(int) override { return nullptr; }
    ui::Text* PointLabel(int) override { return nullptr; }
    ui::Text* EarnLabel(int) override { return nullptr; }
};

} // namespace cards
