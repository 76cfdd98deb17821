#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}
namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
} // namespace ui

namespace lobby {

// The mailbox's inside: four tabs of message lists (0 sent to the player, 1 the system's messages in pages,
// 2 the system's notices, 3 the players' messages), a conversation with one player, and a player search that
// starts a new conversation. Every list comes from "PM.LIST"; a message goes out with "PM.CREATE". Rows and
// bubbles come from the pool "InboxPanel" and go back to it when the mailbox closes. Main thread.
class InboxControl : public engine::Component {
public:
    static constexpr std::string_view kPoolName = "InboxPanel";
    static constexpr int kTabCount = 4;
    static constexpr int kNoTab = -1;
    static constexpr int kListTextLength = 100;
    static constexpr int kSearchNameLength = 15;
    static constexpr int kSearchRowsShown = 9;
    static constexpr float kSystemFontSize = 30;
    static constexpr float kSystemRowExtraHeight = 150;
    static constexpr float kBubbleMaxWidth = 600;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.1f;
    static constexpr std::string_view kAdminName = "admin";
    static constexpr std::string_view kOnline = "Online";
    static constexpr std::string_view kOffline = "Offline";

    // The objects by index: 0 list-row template (tabs 0 and 3); 1 the list view; 2 the new-message view; 3 the
    // search-row template; 4 the conversation view; 5 the other player's bubble template; 6 the own bubble
    // template; 7 the system-row template (tabs 1 and 2). A template's copies go under the template's parent.
    std::array<engine::Ref<engine::Node>, 8> gojs;
    std::array<engine::Prefab, 8> templates; // the prefabs of the templates in gojs 0, 3, 5, 6 and 7
    std::array<engine::Ref<ui::Toggle>, kTabCount> togs;
    // 0 the searched name; 1 the message being written.
    std::array<engine::Ref<ui::InputField>, 2> ipfs;
    // 0 the conversation's title.
    std::vector<engine::Ref<ui::Text>> txts;
    // 0 the conversation's avatar.
    std::vector<engine::Ref<ui::Image>> imgs;
    // 0 online icon; 1 offline icon; 2 the avatar of a sender named "admin…".
    std::array<std::string, 3> sprts;
    // 0 the text colour of an unread system message; 1 that of a read one (the template's).
    std::vector<engine::Color> colors;
    // The system list's paging: 0 next page; 1 previous page.
    std::array<engine::Ref<ui::Button>, 2> buttons;
    // Holds the paging buttons; shown on the paged tab only.
    engine::Ref<engine::Node> pager;
    engine::Ref<ui::ScrollRect> scr;
    // 0 the lists' scroll view.
    std::vector<engine::Ref<ui::ScrollRect>> scrollRects;
    // 0 the current tab (kNoTab for none).
    std::array<std::int32_t, 2> numLs{kNoTab, 0};

    // The player the conversation is with, to whom "PM.CREATE" goes.
    std::string ConversationPartner;
    // From the last system page; below 0 for none.
    std::int32_t PreviousPage = -1;
    std::int32_t NextPage = -1;

    void ShowMailBox();
    void ChangeType(int tab);
    void RequestMessageList(int tab);
    // 1 the next page, any other value the previous one.
    void LoadMessSysFromPage(int direction);
    void OpenConversation(std::int64_t playerId, const std::string& avatarSprite);
    // "NewMess", "SearchPlayer" or "Send"; any other action does nothing.
    void DoAction(std::string_view action);
    // From the new-message view or the conversation back to the list of the current tab, asked for anew.
    void BackToList();
    void Close();

    void OnMessageList(int tab, core::IncomingMessage& reply);
    void OnSystemPage(core::IncomingMessage& reply);
    void OnConversation(core::IncomingMessage& reply);
    void OnPlayerSearchResult(core::IncomingMessage& reply);
    void OnMessageSent(const std::string& text);
    void OnNewPrivateMessage(core::IncomingMessage& push);

    int CurrentTab() const { return numLs[0]; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum View { ListView = 1, NewMessageView = 2, ConversationView = 4 };

    void ShowView(View view);
    // A copy of a template under the template's parent, last; named `name` unless it is empty.
    engine::Node* SpawnRow(int templateIndex, const std::string& name = {});
    // Gives back the pool's copies under the parent of a template.
    void DespawnRowsOf(int templateIndex);
    void DespawnAll();
    // Reads a system page, shows its rows and keeps its page numbers; false for a frame too short for it.
    bool ShowSystemPage(core::IncomingMessage& reply);
    void AddBubble(bool own, const std::string& text, bool first);
    void ShowConversationWith(const std::string& name, std::int64_t playerId, const std::string& avatarSprite);
    void LoadBuiltInAvatar(ui::Image& image, int avatarNumber);
    void SendListRequest(int tab);
    void ScrollTo(ui::ScrollRect* scroll, float position);
    std::string InputText(int index) const;
    void ClearInput(int index);
};

} // namespace lobby
