#pragma once

#include "games/cards/CardTableSeats.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Node;
}

namespace lobby {
class PlayerInCardGameEle;
}

namespace cards {

class CardTableSession;

// The seats of the tables that show their players with the common seat widget (Tiến Lên, Phỏm, Mậu Binh): one
// widget per view seat, in the table's order.
class PlayerSeats final : public CardTableSeats {
public:
    // Index = view seat.
    std::vector<engine::Ref<lobby::PlayerInCardGameEle>> playerInGameArr;

    void Fill(int viewSeat, const TablePlayerRecord& record) override;
    void Empty(int viewSeat) override;
    ui::Image* TurnRing(int viewSeat) override;
    ui::Text* BalanceText(int viewSeat) override;
    engine::Node* OwnerMark(int viewSeat) override;
    ui::Text* PointLabel(int viewSeat) override;
    ui::Text* EarnLabel(int viewSeat) override;
    lobby::PlayerInCardGameEle* Widget(int viewSeat) override;
};

// The seat row of such a table: "Seats" under `canvas` with one widget "Seat<v>" per view seat at `at[v]`, a
// click on it asking the session about the seat, its result labels hidden and the own seat's point label at
// `ownPointAt` (the own seat stands low on the screen).
std::unique_ptr<PlayerSeats> BuildPlayerSeats(engine::Node& canvas, CardTableSession& session,
                                              std::span<const engine::Vec2> at, engine::Vec3 ownPointAt);

} // namespace cards
