#include "shell/overlay/OverlayChatBox.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/MarkupEscape.h"
#include "platform/engine/Node.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/overlay/LoadingControl.h"

#include <string>
#include <utility>
#include <vector>

namespace shell {
namespace {

constexpr float kLineWidth = 760;

struct PmLine {
    std::string sender;
    std::string text;
};

// The line's height from its text: short lines get room for one or two rows, links a row more.
float LineHeight(const ui::Text& line) {
    float height = line.PreferredHeight() / 2.3f;
    if (height < 40) {
        height = 50;
    } else if (height < 70) {
        height = 80;
    }
    if (line.GetText().find("http") != std::string::npos) {
        height += 40;
    }
    return height;
}

} // namespace

std::unique_ptr<engine::Node> OverlayChatBox::BuildPmLine() {
    std::unique_ptr<engine::Node> line = engine::Node::Create("pmElementText");
    line->Rect().SetSizeDelta({kLineWidth, 50});
    auto& text = line->AddComponent<ui::Text>();
    text.SetFontSize(30);
    text.SetRaycastTarget(false);
    line->AddComponent<ui::LayoutElement>();
    return line;
}

void OverlayChatBox::closeChatPanel() {
    chatBox->SetActive(false);
}

void OverlayChatBox::_changeChatTog(std::int32_t tab) {
    if (tab == chatTabIndex || tab < 0 || static_cast<std::size_t>(tab) >= chatTogList.size() ||
        !chatTogList[static_cast<std::size_t>(tab)]->IsOn()) {
        return;
    }
    if (chatTabIndex >= 0 && static_cast<std::size_t>(chatTabIndex) < chatBotPanelList.size()) {
        chatBotPanelList[static_cast<std::size_t>(chatTabIndex)]->SetActive(false);
        SetLabelColor(static_cast<std::size_t>(chatTabIndex), 1);
    }
    chatTabIndex = tab;
    SetLabelColor(static_cast<std::size_t>(tab), 0);
    chatBotPanelList[static_cast<std::size_t>(tab)]->SetActive(true);
}

void OverlayChatBox::SetLabelColor(std::size_t tab, std::size_t color) {
    if (ui::Text* label = chatTogList[tab]->GetNode().GetComponentInChildren<ui::Text>(true)) {
        label->SetColor(colorList[color]);
    }
}

void OverlayChatBox::chatPmScrollViewChanged() {
    if (chatScrollView[1]->Content()->Rect().AnchoredPosition().y > 5) {
        return;
    }
    RequestPmMessages(pmPeerId);
}

void OverlayChatBox::chatScrollViewChanged() {}

void OverlayChatBox::RequestPmMessages(std::int64_t peer) {
    const int loaded = static_cast<int>(pmElementText->GetNode().Parent()->ChildCount()) - 1;
    if (loaded > kMaxLoadedLines) {
        return;
    }
    pmPeerId = peer;
    core::CommandMessage message("PM.LIST");
    message.WriteHeader();
    message.WriteByte(3); // one conversation
    message.WriteLong(peer);
    message.WriteByte(loaded);
    message.WriteByte(15); // lines per page
    overlay_.Send(
        message, [this](core::IncomingMessage& reply) { OnPmMessages(reply); }, core::Reply::Awaited,
        core::Loading::Shown);
}

void OverlayChatBox::OnPmMessages(core::IncomingMessage& reply) {
    // The whole page is read first, so a short reply adds no line.
    std::vector<PmLine> page;
    const int count = reply.ReadByte();
    for (int i = 0; i < count; ++i) {
        reply.ReadLong();
        std::string sender = reply.ReadAsciiString();
        page.push_back({std::move(sender), reply.ReadUnicodeString()});
    }
    engine::Node& list = *pmElementText->GetNode().Parent();
    for (const PmLine& message : page) {
        engine::Node& node = list.AddChild(BuildPmLine());
        auto& line = node.Get<ui::Text>();
        // Both texts are typed by players: tags are stripped from the message, and whatever markup is left in it
        // or in the name shows as typed.
        line.SetText(core::EscapeMarkup(message.sender) + ": " +
                     core::EscapeMarkup(core::NetworkHub::StripTags(message.text)));
        line.SetColor(colorList[message.sender == core::SessionState::UserName ? 2 : 1]);
        node.Get<ui::LayoutElement>().SetMinHeight(LineHeight(line));
        node.SetSiblingIndex(1); // right after the template: the page's last message ends up on top
        node.SetActive(true);
    }
}

} // namespace shell
