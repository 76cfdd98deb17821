#include "games/cards/PlayerSeats.h"

#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cards {

lobby::PlayerInCardGameEle* PlayerSeats::Widget(int viewSeat) {
    if (viewSeat < 0 || viewSeat >= static_cast<int>(playerInGameArr.size())) {
        return nullptr;
    }
    return playerInGameArr[viewSeat].Get();
}

void PlayerSeats::Fill(int viewSeat, const TablePlayerRecord& record) {
    if (lobby::PlayerInCardGameEle* seat = Widget(viewSeat)) {
        seat->SetPlayerInfo(record);
    }
}

void PlayerSeats::Empty(int viewSeat) {
    if (lobby::PlayerInCardGameEle* seat = Widget(viewSeat)) {
        if (seat->infoObj) {
            seat->infoObj->SetActive(false);
        }
        seat->TurnOnAvatar(false);
    }
}

ui::Image* PlayerSeats::TurnRing(int viewSeat) {
    lobby::PlayerInCardGameEle* seat = Widget(viewSeat);
    return seat ? seat->timeLeapObj.Get() : nullptr;
}

ui::Text* PlayerSeats::BalanceText(int viewSeat) {
    lobby::PlayerInCardGameEle* seat = Widget(viewSeat);
    return seat ? seat->balanceTxt.Get() : nullptr;
}

engine::Node* PlayerSeats::OwnerMark(int viewSeat) {
    lobby::PlayerInCardGameEle* seat = Widget(viewSeat);
    return seat ? seat->ownerObj.Get() : nullptr;
}

ui::Text* PlayerSeats::PointLabel(int viewSeat) {
    lobby::PlayerInCardGameEle* seat = Widget(viewSeat);
    return seat ? seat->pointValueTxt.Get() : nullptr;
}

ui::Text* PlayerSeats::EarnLabel(int viewSeat) {
    lobby::PlayerInCardGameEle* seat = Widget(viewSeat);
    return seat ? seat->earnValueTxt.Get() : nullptr;
}

} // namespace cards
