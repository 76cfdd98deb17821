/*
 * Keeps the balances current and resets the session's static fields at its end. Both functions
 * work on the same fields and events, so whatever Clear drops must be connected again before a
 * later SetCurrency can reach a handler.
 */
#include "core/session/SessionState.h"

#include <array>

namespace core {
namespace {

// The events whose raise keeps its push: clearing the session empties each one with its last message.
constexpr std::array<MessageEvent*, 14> kMessageEvents = {
    &SessionState::SlotPotChanged,      &SessionState::TopPotChanged,     &SessionState::MiniPokerPotChanged,
    &SessionState::SupernovaPotChanged, &SessionState::Slot3x3PotChanged, &SessionState::Broadcast1,
    &SessionState::Broadcast2,          &SessionState::TableChat,         &SessionState::ChatMessage1,
    &SessionState::ChatMessage2,        &SessionState::CaoThapPotChanged, &SessionState::LuckyWheelPotChanged,
    &SessionState::EggPotChanged,       &SessionState::OneLinePotChanged,
};

} // namespace

void SessionState::SetCurrency(const std::string& currencyName, std::int64_t value) {
    if (currencyName == "chip") {
        // The old balance has to be saved before it is overwritten. Setting the same amount twice
        // makes both fields equal.
        PreviousChip = Chip;
        Chip = value;
    } else if (currencyName == "man") {
        Man = value;
    }
    // Raised after the store, so handlers read the new balance; an unknown name raises it too.
    CurrencyChanged.Raise(currencyName);
}

void SessionState::Clear() {
    UserName.clear();
    PhoneNumber.clear();
    AwaitedCommandKey.clear();
    LoginType = core::LoginType::None;
    AvatarSprite.clear();
    LoggedIn = false;
    NewbieGiftAvailable = false;
    InCardGame = false;
    InvitePending = false;
    VipPoints = 0;
    UserId = 0;
    Chip = 0;
    PreviousChip = 0;
    Man = 0;

    // Handlers are dropped without a raise, so no screen hears of the zeroed balances.
    CurrencyChanged.Clear();
    GameExitReceived.Clear();
    for (MessageEvent* event : kMessageEvents) {
        event->Clear();
    }
}

} // namespace core
