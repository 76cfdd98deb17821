#pragma once

#include "games/cards/CardTableSeats.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace lobby {
class PlayerInCardGameEle;
}

namespace cards {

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

} // namespace cards
