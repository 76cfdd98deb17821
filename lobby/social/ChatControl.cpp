/*
 * Runs one chat panel: it asks for recent lines when shown, adds lines as session events announce
 * them, and gives the lines back when cleaned. Show and CleanChatData open and close a showing,
 * and showing_ tells a late history reply whether it may still add anything. The event handlers
 * receive no data, so each reads the stored message picked by panelType, parses it, checks the
 * channel and hands it to AddLiveLine. History and live lines share Lines and the parent node of
 * data.
 */
#include "lobby/social/ChatControl.h"

#include "core/net/GameClient.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/ScrollHelper.h"
#include "core/util/TextFormat.h"
#include "lobby/social/ChatLine.h"
#include "lobby/social/ChatMessages.h"
#include "lobby/social/ChatWidgets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lobby {

using core::SessionState;
using shell::LoadingControl;

void ChatControl::Awake() {
    CreateLinePool();
}

void ChatControl::CreateLinePool() {
    Lines.CreatePool();
    // Fills in just what is still unset, so a template or reference assigned earlier stays.
    if (!Lines.lineTemplate) {
        Lines.lineTemplate = chat::LinePrefab();
    }
    // A board with another text ahead of the lines has to set data itself, since data also decides
    // which node new lines go under.
    if (!data) {
        data = GetNode().GetComponentInChildren<ui::Text>(true);
    }
    if (!ipf) {
        ipf = GetNode().GetComponentInChildren<ui::InputField>(true);
    }
}

engine::Node* ChatControl::LineParent() const {
    return data ? data->GetNode().Parent() : nullptr;
}

void ChatControl::Show() {
    Lines.Clear();
    if (ipf) {
        ipf->SetText("");
    }
    // Set before the request, because OnChatHistory drops a reply while this is false.
    showing_ = true;
    LoadChatHistory();
    // A second Show without a clean-up between must not leave a push handled twice, and a
    // panelType other than 0 or 1 ends with neither event connected.
    broadcast_.Disconnect();
    chatMessage_.Disconnect();
    if (panelType == 0) {
        broadcast_ = SessionState::Broadcast1.Connect(*this, [this] { OnChatMessage(); });
        chatMessage_ = SessionState::ChatMessage1.Connect(*this, [this] { OnChatMessageEx(); });
    } else if (panelType == 1) {
        broadcast_ = SessionState::Broadcast2.Connect(*this, [this] { OnChatMessage(); });
        chatMessage_ = SessionState::ChatMessage2.Connect(*this, [this] { OnChatMessageEx(); });
    }
}

void ChatControl::CleanChatData() {
    broadcast_.Disconnect();
    chatMessage_.Disconnect();
    showing_ = false;
    Lines.DespawnAll();
    StopAllRoutines();
    if (ipf) {
        ipf->SetText("");
    }
    Lines.Clear();
}

void ChatControl::DoAction(std::string_view action) {
    if (action == "Close") {
        CleanChatData();
        GetNode().SetActive(false);
    } else if (action == "Send") {
        Send();
    }
}

void ChatControl::Send() {
    // A missing input reads as empty text, so the return below also guards the later use of ipf.
    const std::string text = ipf ? ipf->GetText() : std::string();
    if (text.empty()) {
        return;
    }
    core::CommandMessage message = chat::ChatSendRequest(text, LoadingControl::CHANNEL_GENERAL);
    ipf->SetText("");
    if (core::GameClient* client = core::NetworkHub::Client()) {
        // The line comes back as a push like any other.
        client->Send(std::move(message), core::Loading::Shown);
    }
}

void ChatControl::LoadChatHistory() {
    chat::LoadHistory(*this, LoadingControl::CHANNEL_GENERAL,
                      [this](core::IncomingMessage& reply) { OnChatHistory(reply); });
}

void ChatControl::OnChatHistory(core::IncomingMessage& reply) {
    // A reply that comes after the panel went idle would leave lines on show that nothing gives back.
    // An empty text shows as its sender and a colon.
    engine::Node* parent = LineParent();
    if (showing_ && parent && Lines.AddHistory(reply, *parent, false)) {
        ScrollToBottom();
    }
}

core::SessionMessage ChatControl::OfPanel(const core::SessionMessage& first, const core::SessionMessage& second) const {
    return panelType == 0 ? first : panelType == 1 ? second : nullptr;
}

void ChatControl::OnChatMessage() {
    // Relies on the session storing the message before it raises the event.
    const SessionState::Message message =
        OfPanel(SessionState::LastBroadcast1Message, SessionState::LastBroadcast2Message);
    std::optional<chat::BroadcastLine> line = message ? chat::ReadBroadcast(*message) : std::nullopt;
    if (line && Shows(line->channel)) {
        AddLiveLine(line->sender, line->text);
    }
}

void ChatControl::OnChatMessageEx() {
    const SessionState::Message message = OfPanel(SessionState::LastChatMessage1, SessionState::LastChatMessage2);
    std::optional<chat::ChatMsgLine> line = message ? chat::ReadChatMsg(*message) : std::nullopt;
    if (!line) {
        return;
    }
    // Runs ahead of the channel check, so lines of other channels are logged too.
    engine::Log::Debug(
        core::Format("{0} : {1} | {2} | {3} | {4}", line->sender, line->text, line->type, line->channel, line->emoji));
    if (Shows(line->channel)) {
        AddLiveLine(line->sender, line->text);
    }
}

bool ChatControl::Shows(int channel) const {
    // A line pushed while the panel is inactive is dropped, not kept for later.
    return channel == LoadingControl::CHANNEL_GROUP && GetNode().ActiveInHierarchy();
}

void ChatControl::AddLiveLine(std::string_view sender, std::string_view text) {
    if (engine::Node* parent = LineParent()) {
        Lines.AddNewest(*parent, chat::LineMarkup(sender, text), chat::kHistoryLines);
        ScrollToBottom();
    }
}

void ChatControl::ScrollToBottom() {
    // scr has no fallback in CreateLinePool; without it lines are still added, but the view is not
    // scrolled.
    if (GetNode().ActiveInHierarchy() && scr) {
        StartRoutine(core::ScrollHelper::ScrollToBottom(scr, kScrollSeconds));
    }
}

} // namespace lobby
