#pragma once

#include "games/cards/phom/PhomFrames.h"

#include <array>

namespace cards::phom {

// What a MOVE push means for the table, decided by its seats and zones alone.
enum class MoveKind {
    Transfer,   // a discard passes from one seat's discard row to another's
    OwnDraw,    // the player draws from the deck into the hand
    OwnLayDown, // the player's melds are laid down
    OwnDiscard, // the player discards
    OwnEat,     // the player eats the previous player's discard
    OwnSend,    // the player sends a card to another seat's meld
    OtherMove,  // a move of another player
};

// One row of the decision: the first row whose condition holds decides. `me` is the own server seat; a
// watching player (no own seat) matches no row of the own moves, since -1 also stands for the deck.
struct MoveRule {
    MoveKind kind;
    bool (*matches)(const frames::Move& move, int me);
};

namespace moverules {
using frames::kDiscardZone;
using frames::kHandZone;
using frames::kMeldZone;
constexpr bool Seated(int me) {
    return me >= 0;
}
} // namespace moverules

inline constexpr std::array<MoveRule, 7> kMoveRules = {{
    {MoveKind::Transfer,
     [](const frames::Move& m, int) {
         return m.fromZone == moverules::kDiscardZone && m.toZone == moverules::kDiscardZone;
     }},
    {MoveKind::OwnDraw,
     [](const frames::Move& m, int me) {
         return moverules::Seated(me) && m.toZone == moverules::kHandZone && m.toSeat == me;
     }},
    {MoveKind::OwnLayDown,
     [](const frames::Move& m, int me) {
         return moverules::Seated(me) && m.toSeat == me && m.toZone == moverules::kMeldZone && m.fromSeat == me;
     }},
    {MoveKind::OwnDiscard,
     [](const frames::Move& m, int me) {
         return moverules::Seated(me) && m.fromZone == moverules::kHandZone && m.toZone == moverules::kDiscardZone &&
                m.fromSeat == me;
     }},
    {MoveKind::OwnEat,
     [](const frames::Move& m, int me) {
         return moverules::Seated(me) && m.toZone == moverules::kMeldZone && m.toSeat == me;
     }},
    {MoveKind::OwnSend,
     [](const frames::Move& m, int me) {
         return moverules::Seated(me) && m.fromZone == moverules::kHandZone && m.toZone == moverules::kMeldZone &&
                m.fromSeat == me;
     }},
    {MoveKind::OtherMove, [](const frames::Move&, int) { return true; }},
}};

inline MoveKind DecideMove(const frames::Move& move, int me) {
    for (const MoveRule& rule : kMoveRules) {
        if (rule.matches(move, me)) {
            return rule.kind;
        }
    }
    return MoveKind::OtherMove;
}

// Where a drawn card enters a hand of `handSize` cards: at `index`, or at the end when the index lies beyond
// the hand or is negative.
constexpr int DrawIndex(int index, int handSize) {
    return index < 0 || index > handSize ? handSize : index;
}

} // namespace cards::phom
