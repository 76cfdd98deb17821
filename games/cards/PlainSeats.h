#pragma once

#include "games/cards/CardTableSeats.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace cards {

// Seats of plain widgets, with the child names of the tables' seat widget ("Avatar", "EmptySlot", "Info/Name",
// "Info/Balance", "TimeLeap", "Owner", "EarnValue", "PointValue", "ChatBoard/Text", "Emoji").
class PlainSeats final : public CardTableSeats {
public:
    struct Seat {
        engine::Ref<engine::Node> avatar;
        engine::Ref<engine::Node> emptySlot;
        engine::Ref<engine::Node> info;
        engine::Ref<ui::Text> name;
        engine::Ref<ui::Text> balance;
        engine::Ref<ui::Image> ring;
        engine::Ref<engine::Node> owner;
        engine::Ref<ui::Text> earn;
        engine::Ref<ui::Text> point;
        engine::Ref<engine::Node> chat;
        engine::Ref<ui::Text> chatText;
        engine::Ref<ui::Image> emoji;
    };

    // Builds a seat under the parent and keeps it as the next view seat.
    engine::Node& AddSeat(engine::Node& parent, std::string name);

    void Fill(int viewSeat, const TablePlayerRecord& record) override;
    void Empty(int viewSeat) override;
    ui::Image* TurnRing(int viewSeat) override;
    ui::Text* BalanceText(int viewSeat) override;
    engine::Node* OwnerMark(int viewSeat) override;
    ui::Text* PointLabel(int viewSeat) override;
    ui::Text* EarnLabel(int viewSeat) override;
    void ShowChat(int viewSeat, const std::string& text) override;
    void ShowEmoji(int viewSeat, int emojiIndex) override;

private:
    Seat* At(int viewSeat);
    static void ShowBubble(Seat& seat, engine::Node& bubble);
    std::vector<Seat> seats_;
};

} // namespace cards
