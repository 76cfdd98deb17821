#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"

#include <functional>
#include <optional>
#include <string>

namespace lobby {

class PlayerInCardGameEle;

// The table chat of a table (Tiến Lên, Phỏm, Mậu Binh, Xóc Đĩa): each line of the session's table-chat event shows
// as a bubble at the seat of its sender, its text or, for an empty text, its emoji; the channel is not looked
// at. The event's stored push can be read once, so the table lets go of it while the table chat popup is open:
// OpenChatPopup takes the handler off, CloseChatPopup puts it back (never twice). The table controller adds it
// beside itself:
//
//     auto& chat = GetNode().AddComponent<lobby::TableChatHandover>();
//     chat.seatOf = [this](const std::string& name) { return SeatOfNickName(name); };
//     chat.Begin();          // when the table starts
//     chat.End();            // when the player goes back to the table list
class TableChatHandover : public engine::Component {
public:
    // The seat whose player has this nick name, or null.
    std::function<PlayerInCardGameEle*(const std::string& nickName)> seatOf;
    // A table whose seats are not the common seat widget shows the lines itself: when set, each line goes here
    // instead (an emoji as its index in the chat's emoji list; a line with neither text nor such an index does
    // not come).
    std::function<void(const std::string& sender, const std::string& text, std::optional<int> emoji)> onLine;

    // Subscribes the chat handler and listens for the chat popup's opening and closing.
    void Begin();
    // Takes every listener of the two popup events off, as the table leaves.
    void End();

    bool Subscribed() const { return chat_.Connected(); }
    // The handler: reads the session's stored table-chat push.
    void OnTableChat();

private:
    void Subscribe();

    engine::Connection chat_;
};

} // namespace lobby
