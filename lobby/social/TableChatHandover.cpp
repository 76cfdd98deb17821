/*
 * Passes table-chat pushes to the table while the chat popup is closed. Begin connects the handler
 * and follows the popup's events, which drop and renew that connection; OnTableChat reads the
 * stored push and hands it to onLine or to a seat. The callbacks should be set before Begin, since
 * a push can come as soon as it has run.
 */
#include "lobby/social/TableChatHandover.h"

#include "core/services/EventBusShortcuts.h"
#include "core/session/SessionState.h"
#include "lobby/social/ChatLine.h"
#include "lobby/social/ChatMessages.h"
#include "lobby/social/PlayerInCardGameEle.h"

#include <any>
#include <optional>

namespace lobby {

void TableChatHandover::Begin() {
    Subscribe();
    core::EventBusShortcuts::RegisterListener(*this, core::UiEventId::OpenChatPopup,
                                              [this](engine::Component*, const std::any&) { chat_.Disconnect(); });
    core::EventBusShortcuts::RegisterListener(*this, core::UiEventId::CloseChatPopup,
                                              [this](engine::Component*, const std::any&) { Subscribe(); });
}

void TableChatHandover::End() {
    core::EventBusShortcuts::RemoveListener(*this, core::UiEventId::OpenChatPopup);
    core::EventBusShortcuts::RemoveListener(*this, core::UiEventId::CloseChatPopup);
}

void TableChatHandover::Subscribe() {
    // A second subscription would read the one stored push twice.
    if (!chat_.Connected()) {
        chat_ = core::SessionState::TableChat.Connect(*this, [this] { OnTableChat(); });
    }
}

void TableChatHandover::OnTableChat() {
    const core::SessionState::Message message = core::SessionState::LastTableChatMessage;
    if (!message) {
        return;
    }
    std::optional<chat::BroadcastLine> line = chat::ReadBroadcast(*message);
    // With onLine set, seatOf is not asked, even for a line that is dropped for having neither
    // text nor a usable emoji.
    if (line && onLine) {
        std::optional<int> emoji = line->text.empty() ? chat::ParseEmojiIndex(line->emoji) : std::nullopt;
        if (!line->text.empty() || emoji) {
            onLine(line->sender, line->text, emoji);
        }
        return;
    }
    // A seat is looked up only for a line that could be read, so past the null check below `line`
    // holds a value.
    PlayerInCardGameEle* seat = line && seatOf ? seatOf(line->sender) : nullptr;
    if (!seat) {
        return;
    }
    if (!line->text.empty()) {
        seat->TurnOnChat(line->text);
    } else if (std::optional<int> emoji = chat::ParseEmojiIndex(line->emoji)) {
        seat->TurnOnEmoji(*emoji);
    }
}

} // namespace lobby
