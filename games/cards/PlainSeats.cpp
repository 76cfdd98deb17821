/*
 * Builds seats out of plain widgets and keeps references to their parts, so that a table can fill,
 * empty and decorate them by view seat. AddSeat has to run once per seat, in view order, because
 * the position in seats_ is the seat number the other methods look up through At. Calls for a seat
 * that was not added do nothing or return null. Chat lines and emojis share ShowBubble, which
 * keeps one of the two on screen.
 */
#include "games/cards/PlainSeats.h"

#include "core/session/NetworkHub.h"
#include "platform/engine/Node.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PrefabBuilders.h"

namespace cards {
namespace {

namespace prefab = shell::prefab;
using engine::Color;

constexpr float kBubbleSeconds = 5;

template <class Widget> void Hide(Widget& widget) {
    widget.GetNode().SetActive(false);
}

} // namespace

// A new seat starts out empty: only the EmptySlot disc shows, and the ring, avatar, owner mark,
// info box, result labels and bubbles stay hidden until something turns them on.
engine::Node& PlainSeats::AddSeat(engine::Node& parent, std::string name) {
    engine::Node& node = parent.CreateChild(std::move(name));
    node.Rect().SetSizeDelta({240, 300});
    Seat seat;
    ui::Image& ring = prefab::Image(node, "TimeLeap", Color::Rgba8(120, 230, 110));
    prefab::Place(ring, {0, 40}, {194, 194});
    // Half of the 194 side, which rounds the square into a circle. The avatar does the same with
    // 82 of 164, so the ring stands out (194 - 164) / 2 = 15 units around it.
    ring.SetCornerRadius(97);
    // A radial fill lets the ring be drawn as a part of a circle; the amount is left to whoever
    // fetches the image through TurnRing.
    ring.SetType(ui::ImageType::Filled);
    ring.SetFillMethod(ui::FillMethod::Radial360);
    ring.SetRaycastTarget(false);
    Hide(ring);
    seat.ring = ring;
    ui::Image& avatar = prefab::Image(node, "Avatar", Color::White());
    prefab::Place(avatar, {0, 40}, {164, 164});
    avatar.SetCornerRadius(82);
    Hide(avatar);
    seat.avatar = avatar.GetNode();
    ui::Image& empty = prefab::Image(node, "EmptySlot", Color::Rgba8(20, 30, 56, 200));
    prefab::Place(empty, {0, 40}, {164, 164});
    empty.SetCornerRadius(82);
    seat.emptySlot = empty.GetNode();
    ui::Image& owner = prefab::Image(node, "Owner", Color::Rgba8(232, 184, 72));
    prefab::Place(owner, {64, 102}, {54, 54});
    owner.SetRaycastTarget(false);
    Hide(owner);
    seat.owner = owner.GetNode();

    ui::Image& info = prefab::Image(node, "Info", Color::Rgba8(14, 22, 44, 225));
    prefab::Place(info, {0, -96}, {236, 92});
    info.SetRaycastTarget(false);
    seat.name = prefab::Text(info.GetNode(), "Name", "", 28);
    prefab::Place(*seat.name, {0, 20}, {224, 40});
    // Markup typed into a nickname shows as plain characters instead of styling the label; the
    // chat text below is set the same way.
    seat.name->SetSupportRichText(false);
    seat.balance = prefab::Text(info.GetNode(), "Balance", "", 28, Color::Rgba8(232, 184, 72));
    prefab::Place(*seat.balance, {0, -20}, {224, 40});
    // Name and Balance are children of this box, so switching the box alone shows or hides both.
    Hide(info);
    seat.info = info.GetNode();

    seat.earn = prefab::Text(node, "EarnValue", "", 40, Color::Rgba8(232, 184, 72));
    prefab::Place(*seat.earn, {0, 50}, {300, 56});
    Hide(*seat.earn);
    seat.point = prefab::Text(node, "PointValue", "", 30);
    prefab::Place(*seat.point, {0, -162}, {300, 44});
    Hide(*seat.point);

    ui::Image& chat = prefab::Image(node, "ChatBoard", Color::Rgba8(255, 252, 240));
    prefab::Place(chat, {0, 180}, {320, 80});
    seat.chatText = prefab::Text(chat.GetNode(), "Text", "", 28, Color::Rgba8(30, 34, 48));
    prefab::Stretch(*seat.chatText);
    seat.chatText->SetSupportRichText(false);
    Hide(chat);
    seat.chat = chat.GetNode();
    ui::Image& emoji = prefab::Image(node, "Emoji", Color::White());
    prefab::Place(emoji, {0, 190}, {124, 124});
    Hide(emoji);
    seat.emoji = emoji;
    seats_.push_back(std::move(seat));
    return node;
}

// After three AddSeat calls, 0 to 2 give a seat, while -1 and 3 give null. The pointer leads into
// seats_, so it must not be kept across another AddSeat, which may move the elements.
PlainSeats::Seat* PlainSeats::At(int viewSeat) {
    return viewSeat >= 0 && viewSeat < static_cast<int>(seats_.size()) ? &seats_[viewSeat] : nullptr;
}

void PlainSeats::Fill(int viewSeat, const TablePlayerRecord& record) {
    if (Seat* seat = At(viewSeat)) {
        seat->avatar->SetActive(true);
        seat->emptySlot->SetActive(false);
        seat->info->SetActive(true);
        seat->name->SetText(core::NetworkHub::Ellipsize(record.NickName(), 10));
        seat->balance->SetText(core::NetworkHub::FormatThousands(std::to_string(record.ChipBalance())));
        seat->owner->SetActive(record.IsOwner());
    }
}

void PlainSeats::Empty(int viewSeat) {
    if (Seat* seat = At(viewSeat)) {
        seat->avatar->SetActive(false);
        seat->emptySlot->SetActive(true);
        seat->info->SetActive(false);
    }
}

// Null means either an unknown seat or a widget that is gone; the four getters below follow the
// same rule.
ui::Image* PlainSeats::TurnRing(int viewSeat) {
    Seat* seat = At(viewSeat);
    return seat ? seat->ring.Get() : nullptr;
}

ui::Text* PlainSeats::BalanceText(int viewSeat) {
    Seat* seat = At(viewSeat);
    return seat ? seat->balance.Get() : nullptr;
}

engine::Node* PlainSeats::OwnerMark(int viewSeat) {
    Seat* seat = At(viewSeat);
    return seat ? seat->owner.Get() : nullptr;
}

ui::Text* PlainSeats::PointLabel(int viewSeat) {
    Seat* seat = At(viewSeat);
    return seat ? seat->point.Get() : nullptr;
}

ui::Text* PlainSeats::EarnLabel(int viewSeat) {
    Seat* seat = At(viewSeat);
    return seat ? seat->earn.Get() : nullptr;
}

// One bubble at a time: a line or an emoji replaces the other and shows for 5 s.
void PlainSeats::ShowChat(int viewSeat, const std::string& text) {
    if (Seat* seat = At(viewSeat)) {
        seat->chatText->SetText(text);
        ShowBubble(*seat, *seat->chat);
    }
}

// The sprites belong to the loading overlay. Without the overlay, or with an index outside its
// array, the bubble already showing stays as it is.
void PlainSeats::ShowEmoji(int viewSeat, int emojiIndex) {
    Seat* seat = At(viewSeat);
    const shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    if (seat && overlay && emojiIndex >= 0 && emojiIndex < static_cast<int>(overlay->emojiChatSprArr.size())) {
        seat->emoji->SetSprite(overlay->emojiChatSprArr[emojiIndex]);
        ShowBubble(*seat, seat->emoji->GetNode());
    }
}

// Both bubbles are stopped and hidden first, so an older timer cannot cut the new one short: a
// line at 0 s followed by another at 3 s stays until 8 s, not 5 s.
void PlainSeats::ShowBubble(Seat& seat, engine::Node& bubble) {
    for (engine::Node* shown : {seat.chat.Get(), seat.emoji ? &seat.emoji->GetNode() : nullptr}) {
        if (shown) {
            tween::Tweens::Kill(*shown);
            shown->SetActive(false);
        }
    }
    bubble.SetActive(true);
    tween::DelayedCall(bubble, kBubbleSeconds, [&bubble] { bubble.SetActive(false); });
}

} // namespace cards
