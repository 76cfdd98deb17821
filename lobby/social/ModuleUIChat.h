#pragma once

#include "lobby/social/ChatLineList.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "shell/ui/BoardPopup.h"

#include <array>
#include <string_view>

namespace core {
class IncomingMessage;
}
namespace ui {
class InputField;
class ScrollRect;
} // namespace ui

namespace lobby {

// The chat popup of the card tables (PopupType ChatPopup): the last lines of the table channel, fetched when it
// opens, and the table channel's lines the server pushes while it is open. It sends a typed line, a quick phrase
// or an emoji to the table channel and closes after each send.
//
// Every chat line of the session reaches the tables and this popup through the one table-chat event of the
// session, whose stored push can be read once. So the popup takes the event over while it is open: it posts
// OpenChatPopup when it opens, on which the tables let go of the event, and CloseChatPopup when it closes, on
// which they take it back (TableChatHandover). Main thread.
class ModuleUIChat : public shell::BoardPopup {
public:
    static constexpr std::string_view kPoolName = "ChatTextElement";
    static constexpr std::string_view kEmptyLineToast = "Vui lòng nhập câu chat!!!";
    static constexpr float kToastSeconds = 2.5f;
    static constexpr float kScrollSeconds = 1;
    static constexpr std::array<std::string_view, 12> QuickPhrases = {
        "Đánh nhanh đi!",  "Đen vãi",        "Chơi lớn đi",
        "Các chú tuổi gì", "Mình xin",       "Ù rồi",
        "Xin chào",        "Xin con chốt",   "Quá là điều bình thường luôn",
        "Gà vãi",          "Thắng chắc rồi", "Cayyyyy",
    };

    engine::Ref<ui::InputField> chatIPField;
    // The templates of a quick-phrase button (its child text shows the phrase) and of an emoji button (its image
    // shows the emoji). The line template is `Lines.lineTemplate`.
    engine::Prefab sampleCharClone;
    engine::Prefab emojiClone;
    // 0: the chat lines; 1: the quick phrases; 2: the emoji buttons.
    std::array<engine::Ref<ui::ScrollRect>, 3> scrollArr;
    // The lines on show, oldest first, from the pool "ChatTextElement".
    chat::ChatLineList Lines{std::string(kPoolName)};

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;
    void Close() override;

    void OnClickSend();
    // One "BROADCAST" on the table channel, then the input cleared and the popup closed.
    void SendChat(std::string_view text, int emojiIndex);
    void LoadChatHistory();
    void OnChatHistory(core::IncomingMessage& reply);
    // The table-chat event's handler: reads the session's stored copy.
    void OnChatMessage();
    // The lobby asks for the emoji buttons each time it starts; the row is built once and then kept in step
    // with the overlay's emoji pictures.
    void FillEmojiButtons();

    bool IsOpen() const { return open_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddPhraseButtons();
    void FinishClose();
    void ScrollLinesToBottom();
    engine::Node* ScrollContent(std::size_t index) const;

    engine::Connection tableChat_;
    bool open_ = false;
};

} // namespace lobby
