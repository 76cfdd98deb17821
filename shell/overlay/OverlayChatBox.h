#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace engine {
class Node;
}

namespace ui {
class ScrollRect;
class Text;
class Toggle;
} // namespace ui

namespace shell {

class LoadingControl;

// The overlay's chat box: tabs over two lists, a public chat list and a private-message list that loads older
// messages of the current peer when it is pulled to its top. No road of the client shows it. Main thread.
class OverlayChatBox {
public:
    // Pages of older messages stop once more lines than this are loaded.
    static constexpr int kMaxLoadedLines = 90;

    explicit OverlayChatBox(LoadingControl& overlay) : overlay_(overlay) {}

    engine::Ref<engine::Node> chatBox;
    std::vector<engine::Ref<ui::Toggle>> chatTogList;
    std::vector<engine::Ref<engine::Node>> chatBotPanelList;
    // 0: the public chat list, 1: the private-message list.
    std::vector<engine::Ref<ui::ScrollRect>> chatScrollView;
    // The hidden template line; its parent holds it and the loaded lines.
    engine::Ref<ui::Text> pmElementText;
    // 0: the selected tab's label, 1: the other labels and other players' lines, 2: the player's own lines.
    std::vector<engine::Color> colorList;

    std::int32_t chatTabIndex = 0;
    // The peer whose messages the private list shows; nothing sets it but a page request.
    std::int64_t pmPeerId = -1;

    void closeChatPanel();
    void _changeChatTog(std::int32_t tab);
    // The end of a drag of the private list: a page of older messages when the list is at its top.
    void chatPmScrollViewChanged();
    // The end of a drag of the public list: nothing.
    void chatScrollViewChanged();
    void RequestPmMessages(std::int64_t peer);

    // The template and every loaded line are built by it.
    static std::unique_ptr<engine::Node> BuildPmLine();

private:
    void OnPmMessages(core::IncomingMessage& reply);
    void SetLabelColor(std::size_t tab, std::size_t color);

    LoadingControl& overlay_;
};

} // namespace shell
