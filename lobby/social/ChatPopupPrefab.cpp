/*
 * Builds the node tree of the chat popup and ties it to its ModuleUIChat component. BuildChatPopup
 * makes the root, the component and the window board, then three helpers each fill a part of the
 * board and store their widgets in the popup's fields. The scrollArr slots are fixed here: 0 for
 * the lines, 1 for the quick phrases, 2 for the emoji. The lines, phrases and emoji themselves are
 * given only as templates, so their scroll views start empty.
 */
#include "lobby/social/ChatPopupPrefab.h"

#include "lobby/social/ChatWidgets.h"
#include "lobby/social/ModuleUIChat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;

constexpr engine::Vec2 kBoard{1500, 860};
constexpr float kPhraseHeight = 64;
constexpr float kEmojiCell = 84;

// A button face of its own: a rounded image, a centred label "Text" and the button.
std::unique_ptr<engine::Node> ButtonNode(std::string name, engine::Color face, float radius) {
    std::unique_ptr<engine::Node> node = engine::Node::Create(std::move(name));
    auto& image = node->AddComponent<ui::Image>();
    image.SetColor(face);
    image.SetCornerRadius(radius);
    node->AddComponent<ui::Button>();
    return node;
}

std::unique_ptr<engine::Node> BuildQuickPhrase() {
    // A corner radius of half the height, 64 / 2 = 32, makes the ends fully round.
    std::unique_ptr<engine::Node> node = ButtonNode("QuickPhrase", chat::kPhrase, kPhraseHeight / 2);
    node->Rect().SetSizeDelta({560, kPhraseHeight});
    prefab::Stretch(prefab::Text(*node, "Text", "", 28, shell::popupstyle::kText))
        .SetOffsetMin({20, 0})
        .SetOffsetMax({-20, 0});
    // LinesView's layout sets the height of its children from what they ask for, so the size delta
    // alone would not hold the button at 64.
    auto& size = node->AddComponent<ui::LayoutElement>();
    size.SetMinHeight(kPhraseHeight);
    size.SetPreferredHeight(kPhraseHeight);
    return node;
}

std::unique_ptr<engine::Node> BuildEmojiButton() {
    std::unique_ptr<engine::Node> node = ButtonNode("Emoji", engine::Color::White(), kEmojiCell / 2);
    node->Rect().SetSizeDelta({kEmojiCell, kEmojiCell});
    return node;
}

void BuildLines(engine::Node& board, ModuleUIChat& popup) {
    ui::ScrollRect& lines = chat::LinesView(board, "Lines");
    // The scroll view fills its well, so the well, its parent, is what gets placed. Measured from
    // the board's centre it spans -330 ± 380, that is -710 to 50.
    prefab::Place(*lines.GetNode().Parent(), {-330, 30}, {760, 520});
    popup.scrollArr[0] = lines;
    popup.Lines.lineTemplate = chat::LinePrefab();

    ui::InputField& input = chat::InputField(board, "InputChat", "Nhập nội dung chat...");
    prefab::Place(input, {-430, -320}, {560, 100});
    popup.chatIPField = input;
    ui::Button& send = chat::PillButton(board, "ButtonSend", "GỬI", 38, chat::kSend);
    // The input spans -710 to -150 and this button -140 to 50, so together they are as wide as the
    // lines above them, with a gap of 10.
    prefab::Place(send, {-45, -320}, {190, 100});
    send.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    // The popup sits on the root above this button, so the captured reference points into the same
    // tree.
    send.onClick.Connect(popup, [&popup] { popup.OnClickSend(); });
}

void BuildQuickPhrases(engine::Node& board, ModuleUIChat& popup) {
    chat::SectionLabel(board, "LabelPhrases", "Câu nói nhanh", {405, 275}, 600);
    ui::ScrollRect& phrases = chat::LinesView(board, "QuickPhrases", 10);
    prefab::Place(*phrases.GetNode().Parent(), {405, 95}, {610, 300});
    popup.scrollArr[1] = phrases;
    popup.sampleCharClone = engine::Prefab("Chat/QuickPhrase", BuildQuickPhrase);
}

void BuildEmojiRow(engine::Node& board, ModuleUIChat& popup) {
    chat::SectionLabel(board, "LabelEmoji", "Biểu cảm", {405, -85}, 600);
    ui::ScrollRect& emoji = chat::ScrollWell(board, "EmojiList");
    prefab::Place(*emoji.GetNode().Parent(), {405, -255}, {610, 300});
    auto& grid = emoji.Content()->AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({kEmojiCell, kEmojiCell});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(ui::GridConstraint::FixedColumnCount);
    // Six columns take 6 * 84 + 5 * 12 + 2 * 8 = 580, and the view is 610 - 2 * 14 = 582 wide. A
    // wider cell, gap or padding needs fewer columns or a wider well.
    grid.SetConstraintCount(6);
    grid.SetPadding({8, 8, 8, 8});
    popup.scrollArr[2] = emoji;
    popup.emojiClone = engine::Prefab("Chat/Emoji", BuildEmojiButton);
}

} // namespace

std::unique_ptr<engine::Node> BuildChatPopup() {
    std::unique_ptr<engine::Node> root = engine::Node::Create("ChatPopup");
    // Added before the window, because PopupWindow takes the popup and the helpers below write
    // into it.
    auto& popup = root->AddComponent<ModuleUIChat>();
    engine::Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::ChatPopup, "TRÒ CHUYỆN", kBoard});
    BuildLines(board, popup);
    BuildQuickPhrases(board, popup);
    BuildEmojiRow(board, popup);
    return root;
}

void RegisterChatPopup() {
    // The function is registered, not a finished tree, so each call of it gives a new popup.
    shell::RegisterPopupTemplate(shell::PopupList::Destroyable, std::string(kChatPopupPath), BuildChatPopup);
}

} // namespace lobby
