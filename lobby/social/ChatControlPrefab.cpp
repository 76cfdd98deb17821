/*
 * Fills a window's board with the chat panel's nodes, then puts a ChatControl on the board and
 * points it at them. The control comes last because its fields refer to the input, the scroll view
 * and the template line made before it.
 */
#include "lobby/social/ChatControlPrefab.h"

#include "lobby/social/ChatControl.h"
#include "lobby/social/ChatWidgets.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

namespace lobby {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;

ChatControl& BuildChatControl(engine::Node& board, std::int32_t panelType) {
    constexpr float kRadius = 26;
    constexpr float kTitleStrip = 78;
    constexpr float kInputRow = 96;

    ui::Image& frame = prefab::Image(board, "Frame", style::kFrame);
    frame.SetCornerRadius(kRadius);
    prefab::Stretch(frame);
    ui::Image& panel = prefab::Image(board, "Panel", style::kBoard);
    // Radius and inset shrink by the same frame width, which keeps the visible band even round the
    // corners.
    panel.SetCornerRadius(kRadius - style::kFrameWidth);
    prefab::Stretch(panel)
        .SetOffsetMin({style::kFrameWidth, style::kFrameWidth})
        .SetOffsetMax({-style::kFrameWidth, -style::kFrameWidth});

    ui::Text& title = prefab::Text(board, "Title", "TRÒ CHUYỆN", 36, style::kTitle);
    title.SetFontStyle(ui::FontStyle::Bold);
    title.GetNode().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-40, kTitleStrip});

    ui::ScrollRect& lines = chat::LinesView(board, "Lines");
    // The lines end 24 + 96 = 120 units above the bottom; the input's top is at 18 + 96 - 12 =
    // 102, which leaves 18 between them.
    prefab::Stretch(*lines.GetNode().Parent()).SetOffsetMin({18, 24 + kInputRow}).SetOffsetMax({-18, -kTitleStrip});

    ui::InputField& input = chat::InputField(board, "InputChat", "Nhập nội dung...", 30);
    input.GetNode()
        .Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0, 0})
        .SetOffsetMin({18, 18})
        .SetOffsetMax({-160, 18 + kInputRow - 12});
    ui::Button& send = chat::PillButton(board, "ButtonSend", "GỬI", 32, chat::kSend);
    // Spans 18 to 146 units from the right edge, so 14 stay free before the input, which ends at
    // 160.
    send.GetNode()
        .Rect()
        .SetAnchors({1, 0}, {1, 0})
        .SetPivot({1, 0})
        .SetSizeDelta({128, kInputRow - 12})
        .SetAnchoredPosition({-18, 18});
    send.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);

    engine::Node& templ = *engine::Instantiate(chat::LinePrefab(), lines.Content());
    templ.SetActive(false);

    auto& control = board.AddComponent<ChatControl>();
    control.panelType = panelType;
    control.scr = lines;
    control.ipf = input;
    // Set by hand, because the title is an earlier text on this board. The template was made under
    // the content node, so new lines land there.
    control.data = templ.Get<ui::Text>();
    control.Lines.lineTemplate = chat::LinePrefab();
    send.onClick.Connect(control, [&control] { control.DoAction("Send"); });
    return control;
}

} // namespace lobby
