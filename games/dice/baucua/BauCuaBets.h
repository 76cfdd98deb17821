#pragma once

#include "games/dice/baucua/BauCuaMessages.h"

#include <cstdint>
#include <string>
#include <variant>

// The player's bets of one Bầu Cua match: what the cells show, what the server accepted, and the stake a
// confirm sends. Amounts are kept in 64 bits, so that clicks, rebets and doubles never wrap; only a stake that
// fits the wire's 32-bit total goes out.
namespace games::dice::baucua {

struct BetFlags {
    bool betConfirmed = false;  // a bet of this match was accepted
    bool hintShown = false;     // the confirm hint showed since the last game over
    bool bettingOpen = false;   // the match takes bets
    bool doubleAllowed = false; // "doublerebet" still works in this match
    bool betInFlight = false;   // a "BAUCUA.BET" awaits its reply
};

// What a confirm sends: the differences to the accepted bets, cell by cell.
struct Stake {
    std::int32_t total = 0;
    std::string amounts; // "0-2000-0-0-1000-0"
};
// A confirm that sends nothing and says nothing.
struct NothingToSend {};
// A confirm refused for the money: more than the balance, or more than the wire's total can carry.
struct NotEnoughMoney {};
using StakeCheck = std::variant<NothingToSend, NotEnoughMoney, Stake>;

struct BauCuaBets {
    CellAmounts pendingBets{};   // as set up and shown on the cells, accepted or not
    CellAmounts confirmedBets{}; // accepted by the server in this match
    CellAmounts lastBets{};      // of the last accepted bet, kept from match to match
    BetFlags betFlags;

    // A click on a cell: its pending amount grows by the chip value (never past the 64-bit range).
    void AddToCell(int cell, std::int64_t amount);
    void Rebet();
    // Twice the last accepted amounts, while the match allows it; false when it does not.
    bool DoubleRebet();
    // Back to the amounts accepted in this match, or to nothing before any.
    void Delete();
    void NewGame();
    // The stake a confirm sends with the player's balance, or why it sends none.
    StakeCheck CheckStake(std::int64_t balance) const;
    // The server accepted a bet: `sent` is what the cells held when it went out. Clicks made while its reply was on
    // its way stay pending, for the next confirm; a cell never holds less than the server has.
    void Accept(const CellAmounts& sent);
};

} // namespace games::dice::baucua
