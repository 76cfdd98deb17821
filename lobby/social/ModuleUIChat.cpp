/*
 * Runs the chat popup along two paths. The phrase buttons, the emoji buttons and the input field
 * send through SendChat, which then closes the popup; history replies and table pushes become rows
 * in Lines, followed by a scroll to the bottom. Open and Close take and release the table-chat
 * event in mirrored order, and open_ tells a late history reply whether its rows are still wanted.
 * The phrase buttons are made in Awake, the emoji buttons when FillEmoji is posted.
 */
#include "lobby/social/ModuleUIChat.h"

#include "core/net/GameClient.h"
#include "core/services/EventBusShortcuts.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/ScrollHelper.h"
#include "lobby/social/ChatLine.h"
#include "lobby/social/ChatMessages.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/UiSound.h"

#include <string>
#include <vector>

namespace lobby {

using shell::LoadingControl;

void ModuleUIChat::Awake() {
    AddPhraseButtons();
}

void ModuleUIChat::OnEnable() {
    Lines.CreatePool();
}

// Null when the scroll view is not set, so a caller that has tested the content may use
// scrollArr[index] without a second test.
engine::Node* ModuleUIChat::ScrollContent(std::size_t index) const {
    ui::ScrollRect* scroll = scrollArr[index].Get();
    return scroll ? scroll->Content() : nullptr;
}

void ModuleUIChat::AddPhraseButtons() {
    // Registered ahead of the early return below, so the emoji row can be filled even where the
    // phrase row can't be built.
    core::EventBusShortcuts::RegisterListener(*this, core::UiEventId::FillEmoji,
                                              [this](engine::Component*, const std::any&) { FillEmojiButtons(); });
    engine::Node* content = ScrollContent(1);
    if (!content || !sampleCharClone) {
        return;
    }
    for (std::size_t i = 0; i < QuickPhrases.size(); ++i) {
        engine::Node* button = engine::Instantiate(sampleCharClone, content);
        button->SetName(std::to_string(i));
        if (auto* label = button->GetComponentInChildren<ui::Text>(true)) {
            label->SetText(std::string(QuickPhrases[i]));
        }
        auto& click = button->Get<ui::Button>().onClick;
        click.RemoveAllListeners();
        click.Connect(*this, [this, i] {
            shell::PlayUiSound(shell::SoundType::ClickButton);
            // Phrases and typed lines go with -1; the emoji buttons send an empty text and an
            // index from 0.
            SendChat(QuickPhrases[i], -1);
        });
        button->SetActive(true);
    }
    scrollArr[1]->SetVerticalNormalizedPosition(1);
}

void ModuleUIChat::FillEmojiButtons() {
    engine::Node* content = ScrollContent(2);
    if (!content || !emojiClone) {
        return;
    }
    // Without the overlay the list is empty, and the last loop then removes every emoji button.
    const LoadingControl* overlay = LoadingControl::instance.Get();
    const std::vector<std::string> sprites = overlay ? overlay->emojiChatSprArr : std::vector<std::string>{};
    // The lobby asks again on every visit: the buttons already there are reused, so the row never doubles.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // With 3 buttons and 5 pictures, children 0 to 2 are reused and buttons 3 and 4 are made
        // from the template.
        engine::Node* button = i < content->ChildCount() ? content->Child(i) : engine::Instantiate(emojiClone, content);
        button->SetName(std::to_string(i));
        button->Get<ui::Image>().SetOverrideSprite(sprites[i]);
        auto& click = button->Get<ui::Button>().onClick;
        // A reused button still has the listener of the previous fill; if it stayed, one tap would
        // send the emoji twice.
        click.RemoveAllListeners();
        click.Connect(*this, [this, i] {
            shell::PlayUiSound(shell::SoundType::ClickButton);
            SendChat("", static_cast<int>(i));
        });
        button->SetActive(true);
    }
    // Goes from the last child down, so a removal never shifts an index still to come: 5 buttons
    // for 3 pictures lose children 4 and 3.
    for (std::size_t i = content->ChildCount(); i > sprites.size(); --i) {
        engine::Destroy(*content->Child(i - 1));
    }
    scrollArr[2]->SetVerticalNormalizedPosition(1);
}

// The order matters. The tables must let go of the event before this popup connects to it, and
// open_ must be true before the history is asked for, or OnChatHistory would drop the reply.
void ModuleUIChat::Open(const shell::BoxedValues& /*args*/) {
    GetNode().SetActive(true);
    open_ = true;
    core::EventBusShortcuts::PostEvent(*this, core::UiEventId::OpenChatPopup);
    Lines.Clear();
    if (chatIPField) {
        chatIPField->SetText("");
    }
    LoadChatHistory();
    // A second Open without a Close keeps the connection it has, so a push is not handled twice.
    if (!tableChat_.Connected()) {
        tableChat_ = core::SessionState::TableChat.Connect(*this, [this] { OnChatMessage(); });
    }
    if (boardAnim) {
        boardAnim->Restart();
    }
}

// Disconnects before the tables are told to take the event back. open_ falls at once, so a history
// reply that comes while the board is closing adds no rows; the rows on show stay until
// FinishClose.
void ModuleUIChat::Close() {
    tableChat_.Disconnect();
    open_ = false;
    core::EventBusShortcuts::PostEvent(*this, core::UiEventId::CloseChatPopup);
    CloseWithBoard(boardAnim.Get(), [this] { FinishClose(); });
}

// The last step of a close, handed to CloseWithBoard: the pool's rows go back before the object
// hides.
void ModuleUIChat::FinishClose() {
    if (engine::Pools::Exists(std::string(kPoolName))) {
        engine::Pools::DespawnAll(std::string(kPoolName));
    }
    Lines.Clear();
    HideOwnObject();
}

void ModuleUIChat::OnClickSend() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    const std::string text = chatIPField ? chatIPField->GetText() : std::string();
    // An empty or missing input gets the toast and leaves the popup open, unlike a send, which
    // closes it.
    if (text.empty()) {
        if (auto popups = shell::PopupManager::Instance()) {
            popups->OpenToast(std::string(kEmptyLineToast), kToastSeconds);
        }
        return;
    }
    SendChat(text, -1);
}

void ModuleUIChat::SendChat(std::string_view text, int emojiIndex) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        // The server echoes the line back as a push, like every other line.
        client->Send(chat::BroadcastRequest(text, emojiIndex, LoadingControl::CHANNEL_TABLE), core::Loading::Shown);
    }
    if (chatIPField) {
        chatIPField->SetText("");
    }
    Close();
}

void ModuleUIChat::LoadChatHistory() {
    chat::LoadHistory(*this, LoadingControl::CHANNEL_TABLE,
                      [this](core::IncomingMessage& reply) { OnChatHistory(reply); });
}

void ModuleUIChat::OnChatHistory(core::IncomingMessage& reply) {
    // A reply that comes after the close would put lines into a closed popup that nothing gives back.
    // Rows with an empty text (emoji) are left out.
    engine::Node* content = ScrollContent(0);
    // open_ is tested first, so a late reply is not even read. The scroll follows only when
    // AddHistory returns true.
    if (open_ && content && Lines.AddHistory(reply, *content, true)) {
        ScrollLinesToBottom();
    }
}

void ModuleUIChat::OnChatMessage() {
    const core::SessionState::Message message = core::SessionState::LastTableChatMessage;
    if (!message) {
        return;
    }
    // The push is read before the other checks, so one for another channel or with an empty text
    // (an emoji) is used up without adding a line.
    std::optional<chat::BroadcastLine> line = chat::ReadBroadcast(*message);
    engine::Node* content = ScrollContent(0);
    if (!line || line->channel != LoadingControl::CHANNEL_TABLE || line->text.empty() ||
        !GetNode().ActiveInHierarchy() || !content) {
        return;
    }
    Lines.AddNewest(*content, chat::LineMarkup(line->sender, line->text), chat::kHistoryLines);
    ScrollLinesToBottom();
}

void ModuleUIChat::ScrollLinesToBottom() {
    if (GetNode().ActiveInHierarchy() && scrollArr[0]) {
        StartRoutine(core::ScrollHelper::ScrollToBottom(scrollArr[0], kScrollSeconds));
    }
}

} // namespace lobby
