/*
 * Adapts the common seat widget to the seat interface of the card tables, and builds a row of such
 * widgets. Every access by view seat goes through Widget, whose null result makes the call do
 * nothing or return null in turn. BuildPlayerSeats fills playerInGameArr in the order of the given
 * positions, which fixes the seat numbers.
 */
#include "games/cards/PlayerSeats.h"

#include "games/cards/CardTableSession.h"
#include "lobby/social/PlayerInCardGameEle.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace cards {

// Null covers both an index outside the array and an entry whose widget is gone, so callers need a
// single check.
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

// The number of positions decides the number of seats. The caller owns the returned object, which
// only refers to the widgets; the nodes themselves hang under the canvas.
std::unique_ptr<PlayerSeats> BuildPlayerSeats(engine::Node& canvas, CardTableSession& session,
                                              std::span<const engine::Vec2> at, engine::Vec3 ownPointAt) {
    auto seats = std::make_unique<PlayerSeats>();
    engine::Node& row = canvas.CreateChild("Seats");
    shell::prefab::Stretch(row);
    for (std::size_t seat = 0; seat < at.size(); ++seat) {
        engine::Node& node = row.AddChild(lobby::BuildPlayerInCardGameEle("Seat" + std::to_string(seat)));
        shell::prefab::Place(node, at[seat], {240, 300});
        auto& click = node.AddComponent<ui::Button>();
        const int viewSeat = static_cast<int>(seat);
        // viewSeat is captured by value, so each button keeps its own number: the third seat calls
        // showPlayerInfo(2). The session is captured by reference.
        click.onClick.Connect(session, [&session, viewSeat] { session.showPlayerInfo(viewSeat); });
        // With alpha 0 the image draws nothing visible, yet gives the button a surface to be hit
        // on.
        node.AddComponent<ui::Image>().SetColor(engine::Color::Rgba8(0, 0, 0, 0));
        // Relies on the built node itself carrying this component, with both result labels set.
        auto* widget = node.GetComponent<lobby::PlayerInCardGameEle>();
        // The result labels show only with a match's results.
        widget->earnValueTxt->GetNode().SetActive(false);
        widget->pointValueTxt->GetNode().SetActive(false);
        if (seat == 0) {
            widget->pointValueTxt->Rect().SetLocalPosition(ownPointAt);
        }
        seats->playerInGameArr.emplace_back(widget);
    }
    return seats;
}

} // namespace cards
