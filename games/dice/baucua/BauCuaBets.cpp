/*
 * Does the bet arithmetic of a match on three arrays of cell amounts. Clicks and rebets change the
 * pending one, CheckStake turns its lead over the confirmed one into the text to send, and Accept
 * records what went out as confirmed and as the base of later rebets. The bettingOpen and
 * betInFlight flags are just read here, and NewGame leaves confirmedBets alone, so the caller has
 * to keep those up to date.
 */
#include "games/dice/baucua/BauCuaBets.h"

#include <algorithm>
#include <limits>

namespace games::dice::baucua {
namespace {

constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMaxTotal = std::numeric_limits<std::int32_t>::max();

// Compares before it adds, because signed overflow is undefined in C++. A sum past the 64-bit
// maximum stays at that maximum, and a negative sum becomes 0.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > kMaxAmount - b) {
        return kMaxAmount;
    }
    return std::max<std::int64_t>(a + b, 0);
}

} // namespace

void BauCuaBets::AddToCell(int cell, std::int64_t amount) {
    if (cell < 0 || cell >= kCellCount) {
        return;
    }
    std::int64_t& pending = pendingBets[static_cast<std::size_t>(cell)];
    pending = SaturatingAdd(pending, amount);
}

void BauCuaBets::Rebet() {
    pendingBets = lastBets;
}

bool BauCuaBets::DoubleRebet() {
    if (!betFlags.doubleAllowed) {
        return false;
    }
    for (std::size_t cell = 0; cell < pendingBets.size(); ++cell) {
        pendingBets[cell] = SaturatingAdd(lastBets[cell], lastBets[cell]);
    }
    return true;
}

void BauCuaBets::Delete() {
    if (betFlags.betConfirmed) {
        // Accept fills lastBets in the same call that raises betConfirmed, so with the flag up
        // these are the amounts accepted last.
        pendingBets = lastBets;
    } else {
        pendingBets.fill(0);
    }
}

void BauCuaBets::NewGame() {
    pendingBets.fill(0);
    betFlags.betConfirmed = false;
}

StakeCheck BauCuaBets::CheckStake(std::int64_t balance) const {
    const bool anyPending = std::any_of(pendingBets.begin(), pendingBets.end(), [](std::int64_t a) { return a >= 1; });
    if (!anyPending || !betFlags.bettingOpen || betFlags.betInFlight) {
        return NothingToSend{};
    }
    CellAmounts differences{};
    bool anyNew = false;
    for (std::size_t cell = 0; cell < pendingBets.size(); ++cell) {
        // With 3000 pending and 1000 confirmed, the cell sends 2000.
        differences[cell] = pendingBets[cell] - confirmedBets[cell];
        // A cell below what the server holds cannot be written: the wire only adds.
        if (differences[cell] < 0) {
            return NothingToSend{};
        }
        anyNew = anyNew || differences[cell] >= 1;
    }
    if (!anyNew) {
        return NothingToSend{};
    }
    std::int64_t total = 0;
    Stake stake;
    for (std::size_t cell = 0; cell < differences.size(); ++cell) {
        // Past the wire's total the sum stops mattering, so it is held just beyond it, far from the 64-bit end.
        total = std::min(total + std::min(differences[cell], kMaxTotal + 1), kMaxTotal + 1);
        if (cell > 0) {
            stake.amounts += '-';
        }
        stake.amounts += std::to_string(differences[cell]);
    }
    // An oversized sum was held at 2147483648, one above the limit, so it still fails here and the
    // cast below gets a value that fits.
    if (total > balance || total > kMaxTotal) {
        return NotEnoughMoney{};
    }
    stake.total = static_cast<std::int32_t>(total);
    return stake;
}

void BauCuaBets::Accept(const CellAmounts& sent) {
    betFlags.doubleAllowed = false;
    betFlags.betConfirmed = true;
    lastBets = sent;
    confirmedBets = sent;
    for (std::size_t cell = 0; cell < pendingBets.size(); ++cell) {
        // If 2000 went out and a click added 500 meanwhile, the cell keeps 2500 and the next
        // confirm sends 500. A cell emptied meanwhile goes back to 2000.
        pendingBets[cell] = std::max(pendingBets[cell], sent[cell]);
    }
}

} // namespace games::dice::baucua
