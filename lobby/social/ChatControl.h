#pragma once

#include "core/session/SessionEvent.h"
#include "lobby/social/ChatLineList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string_view>

namespace core {
class IncomingMessage;
}
namespace ui {
class InputField;
class ScrollRect;
class Text;
} // namespace ui

namespace lobby {

// The chat panel inside the Tài Xỉu and Bầu Cua windows: the last lines of the general channel, fetched when the
// panel opens, then the group channel's lines the server pushes ("BROADCAST" and "CHAT.MSG"); typed lines go
// to the general channel with "CHAT.SEND". The hosting window calls Show when it slides the panel in and
// CleanChatData when it slides it out or closes.
//
// Both windows may be open at once, each with its own panel: the session hands every push to two pairs of
// events, each with its own copy, and `panelType` (0 or 1; the two windows use different ones) picks the pair
// this panel reads. Main thread.
//
//     ChatControl& chat = lobby::BuildChatControl(chatBoard, 0);   // in the window's prefab
//     chat.Show();                                                 // the board slides in
//     chat.CleanChatData();                                        // the board slides out
class ChatControl : public engine::Component {
public:
    static constexpr std::string_view kPoolName = "ChatControlPanel";
    static constexpr float kScrollSeconds = 1;

    // The line being typed; the first input field among the children when not set.
    engine::Ref<ui::InputField> ipf;
    engine::Ref<ui::ScrollRect> scr;
    // The template line, kept hidden; new lines go under its parent. The first text among the children when not
    // set. Lines are copies of `Lines.lineTemplate`.
    engine::Ref<ui::Text> data;
    // 0 or 1: which pair of session events the panel reads; any other value reads none.
    std::int32_t panelType = 0;
    // The lines on show, oldest first, from the pool "ChatControlPanel".
    chat::ChatLineList Lines{std::string(kPoolName)};

    // Idle to showing: the history asked for, the panel's two events subscribed.
    void Show();
    // Showing to idle: both events let go, the lines given back to the pool, pending scrolls stopped.
    void CleanChatData();
    // The panel's buttons: "Close" and "Send"; any other action does nothing.
    void DoAction(std::string_view action);

    void LoadChatHistory();
    void OnChatHistory(core::IncomingMessage& reply);
    // The panel's "BROADCAST" event.
    void OnChatMessage();
    // The panel's "CHAT.MSG" event.
    void OnChatMessageEx();

    bool IsShowing() const { return showing_; }

protected:
    void Awake() override;

private:
    void CreateLinePool();
    // The first message for panel type 0, the second for 1, none for any other.
    core::SessionMessage OfPanel(const core::SessionMessage& first, const core::SessionMessage& second) const;
    void Send();
    // Whether a pushed line may show: the group channel, on a live panel.
    bool Shows(int channel) const;
    void AddLiveLine(std::string_view sender, std::string_view text);
    void ScrollToBottom();
    engine::Node* LineParent() const;

    engine::Connection broadcast_;
    engine::Connection chatMessage_;
    bool showing_ = false;
};

} // namespace lobby
