#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class Object;
}

namespace lobby {

// Where the session's "BALANCE_CHANGED" push finds the card table that is open: one hook per game code, held
// by that game's table controller while it lives. A controller registers when its table starts and needs no
// removal; the hook ends with it, and a later controller of the same code replaces it.
//
//     void PhomController::Awake() { lobby::TableBalanceHooks::Register("0", *this); } // calls balanceChanged
//
// Main thread only.
class TableBalanceHooks {
public:
    TableBalanceHooks() = delete;

    // Seat slot as the server numbers it (negative: the player's own account), chips, second balance ("man").
    using Hook = std::function<void(std::int32_t seatSlot, std::int64_t chips, std::int64_t secondBalance)>;

    // The game codes whose tables take balance changes: Phỏm, Tiến Lên, Xóc Đĩa, Mậu Binh, Xì Dách, Chắn, Xì Tố
    // and Poker.
    static constexpr std::array<std::string_view, 8> kGameCodes = {"0",         "1",    "xocdia", "maubinh",
                                                                   "blackjack", "chan", "xito",   "poker"};

    // The table of `gameCode` is `controller` until it is destroyed or another registers for the code. Throws
    // std::invalid_argument for a code outside kGameCodes.
    static void Register(std::string_view gameCode, const engine::Object& controller, Hook hook);
    // The same with the controller's own `balanceChanged (seat slot, chips, second balance)`.
    template <class Controller> static void Register(std::string_view gameCode, Controller& controller) {
        Register(gameCode, controller, [&controller](std::int32_t seatSlot, std::int64_t chips, std::int64_t second) {
            controller.balanceChanged(seatSlot, chips, second);
        });
    }

    // Whether a live table of the code takes balance changes.
    static bool HasTable(std::string_view gameCode);
    // Hands the change to the live table of the code; false, doing nothing, when there is none.
    static bool Call(std::string_view gameCode, std::int32_t seatSlot, std::int64_t chips, std::int64_t secondBalance);
};

} // namespace lobby
