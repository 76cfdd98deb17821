/*
 * Assembles the dialog's node tree in code and stores its parts in the fields that
 * ModuleUINotification uses to show, fill and close itself. Both bars carry their own Yes and No
 * buttons, wired to the same two click methods, and differ only in the order of the buttons.
 */
#include "shell/ui/NotificationDialogTemplate.h"

#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/ModuleUINotification.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace shell {
namespace {

namespace style = popupstyle;

constexpr engine::Vec2 kBoardSize{1040, 600};
constexpr float kButtonsY = -206;
constexpr float kButtonsApart = 200; // from the centre to each of the two buttons

// With yesFirst, Yes sits at x -200 and No at 200; without it the two places are swapped.
void YesNoButtons(ModuleUINotification& dialog, engine::Node& bar, bool yesFirst) {
    float yesX = yesFirst ? -kButtonsApart : kButtonsApart;
    ui::Button& yes = prefab::BoardButton(bar, "ButtonYes", "Đồng ý", true, {yesX, 0});
    ui::Button& no = prefab::BoardButton(bar, "ButtonNo", "Hủy", false, {-yesX, 0});
    // The handlers hold the dialog by reference, which works because the buttons live in the
    // dialog's own tree.
    yes.onClick.Connect(dialog, [&dialog] { dialog.ClickBtnYes(); });
    no.onClick.Connect(dialog, [&dialog] { dialog.ClickBtnNo(); });
}

engine::Node& Bar(engine::Node& board, std::string name) {
    engine::Node& bar = board.CreateChild(std::move(name));
    // The button centres lie 400 apart, and half a button sticks out on either side, so the bar is
    // 400 plus one button width.
    prefab::Place(bar, {0, kButtonsY}, {2 * kButtonsApart + style::kButtonSize.x, style::kButtonSize.y});
    return bar;
}

} // namespace

ModuleUINotification& BuildNotificationDialog(engine::Node& parent, std::string name) {
    engine::Node& node = parent.CreateChild(std::move(name));
    prefab::Stretch(node);
    auto& dialog = node.AddComponent<ModuleUINotification>();
    prefab::Dim(node);
    engine::Node& board = prefab::Board(node, kBoardSize);
    dialog.boardAnim = prefab::BoardTween(board);
    dialog.titleText = prefab::BoardTitle(board, PopupManager::kNotificationTitle);

    ui::Text& content = prefab::Text(board, "Content", "", style::kTextSize, style::kText);
    prefab::Place(content, {0, 24}, {kBoardSize.x - 120, 300});
    content.SetLineSpacing(1.15f);
    dialog.contentText = content;

    // This button gets no handler here: the dialog connects okBtn itself in OnStart, and a second
    // connection would run the press twice.
    dialog.okBtn = prefab::BoardButton(board, "ButtonOk", "Đồng ý", true, {0, kButtonsY});
    engine::Node& yesNo = Bar(board, "YesNoBar");
    YesNoButtons(dialog, yesNo, true);
    dialog.yesNoBar = yesNo;
    engine::Node& reverse = Bar(board, "ReverseYesNoBar");
    YesNoButtons(dialog, reverse, false);
    reverse.SetActive(false);
    dialog.reverseYesNoBar = reverse;
    return dialog;
}

} // namespace shell
