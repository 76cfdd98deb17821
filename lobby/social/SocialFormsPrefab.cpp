/*
 * Builds the player search popup, the feedback popup and the report form that another player's
 * profile carries, and registers the two popups together with the mailbox. The popups are returned
 * as new trees owned by the caller, while the report form is added under an existing parent and
 * only a reference comes back. The button handlers capture their component by reference, so it is
 * added before they are wired.
 */
#include "lobby/social/SocialFormsPrefab.h"

#include "lobby/social/AvaSearchUIControl.h"
#include "lobby/social/ChatWidgets.h"
#include "lobby/social/MailBoxPrefab.h"
#include "lobby/social/MailIconPainter.h"
#include "lobby/social/MailRowWidgets.h"
#include "lobby/social/ModuleUIFeedBack.h"
#include "lobby/social/ModuleUISearchPlayer.h"
#include "lobby/social/ReportPlayerUIControl.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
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
using engine::Color;
using engine::Node;

constexpr float kRowWidth = 900;

// The lookups go by node name, so the names used here have to match those that
// mail::look::PlayerRow gives its children; the button is on the row's own node.
std::unique_ptr<Node> BuildSearchRow() {
    std::unique_ptr<Node> row = mail::look::PlayerRow("AvaSearch", kRowWidth);
    auto& control = row->AddComponent<AvaSearchUIControl>();
    control.chooseButton = row->Get<ui::Button>();
    control.avatar = row->Get<ui::Image>("Avatar");
    control.iconStatus = row->Get<ui::Image>("IconStatus");
    control.playerNameText = row->Get<ui::Text>("PlayerName");
    control.onlineText = row->Get<ui::Text>("Online");
    return row;
}

} // namespace

std::unique_ptr<Node> BuildSearchPlayerPopup() {
    std::unique_ptr<Node> root = Node::Create("SearchPlayer");
    auto& popup = root->AddComponent<ModuleUISearchPlayer>();
    Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::SearchPlayer, "TÌM NGƯỜI CHƠI", {1100, 820}});
    ui::InputField& name = chat::InputField(board, "InputName", "Tên người chơi...");
    prefab::Place(name, {-110, 240}, {760, 90});
    popup.playerNameIp = name;
    ui::Button& search = chat::PillButton(board, "ButtonSearch", "TÌM", 34, chat::kSend);
    prefab::Place(search, {380, 240}, {200, 90});
    search.onClick.Connect(popup, [&popup] { popup.OnClickSearch(); });

    ui::ScrollRect& list = chat::ScrollWell(board, "Players");
    prefab::Place(*list.GetNode().Parent(), {0, -120}, {960, 540});
    auto& stack = list.Content()->AddComponent<ui::VerticalLayoutGroup>();
    // The group sets the width of the rows but not their height, so a row keeps the height it was
    // built with.
    stack.SetChildControlWidth(true);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(true);
    stack.SetSpacing(12);
    stack.SetPadding({8, 8, 8, 8});
    popup.avaContain = *list.Content();
    popup.rowTemplate = engine::Prefab("Search/Row", BuildSearchRow);
    // Online comes first, at index 0, and offline second, at index 1.
    popup.onlineStatusSprList = {std::string(kOnlineIcon), std::string(kOfflineIcon)};
    return root;
}

std::unique_ptr<Node> BuildFeedBackPopup() {
    std::unique_ptr<Node> root = Node::Create("FeedBack");
    auto& popup = root->AddComponent<ModuleUIFeedBack>();
    Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::FeedBack, "GÓP Ý", {1100, 700}});
    ui::Text& hint = prefab::Text(board, "Hint", "Hãy cho chúng tôi biết ý kiến của bạn", 32, mail::look::kMuted);
    prefab::Place(hint, {0, 190}, {900, 50});
    ui::InputField& text = chat::InputField(board, "InputFeedBack", "Nội dung góp ý...");
    prefab::Place(text, {0, 20}, {900, 240});
    // The popup stores the text box alone; the hint and the send button are not kept.
    popup.ipFeedBack = text;
    ui::Button& send = prefab::BoardButton(board, "ButtonSend", "GỬI", true, {0, -220});
    send.onClick.Connect(popup, [&popup] { popup.OnClickSendFeedBack(); });
    return root;
}

ReportPlayerUIControl& BuildReportPlayerPanel(Node& parent) {
    Node& panel = parent.CreateChild("ReportPlayerPanel");
    prefab::Stretch(panel);
    // The shade is made before the board, so it comes first among the panel's children and the
    // board lies over it.
    prefab::Stretch(prefab::Image(panel, "Shade", shell::popupstyle::kDim));
    Node& board = prefab::Board(panel, {900, 560});
    auto& form = panel.AddComponent<ReportPlayerUIControl>();
    // Show restarts this tween and Close plays it backwards; its length also sets how long the
    // form stays up after Close.
    form.boardAnim = prefab::BoardTween(board);
    prefab::BoardTitle(board, "TỐ CÁO");
    ui::InputField& reason = chat::InputField(board, "InputReason", "Lý do tố cáo...");
    prefab::Place(reason, {0, 20}, {760, 180});
    form.reportIPField = reason;
    ui::Button& confirm = prefab::BoardButton(board, "ButtonConfirm", "GỬI", true, {-190, -180});
    confirm.onClick.Connect(form, [&form] { form.OnClickConfirm(); });
    ui::Button& cancel = prefab::BoardButton(board, "ButtonCancel", "HỦY", false, {190, -180});
    // Goes through Close and not SetActive, so that the closing animation runs and the typed
    // reason is cleared.
    cancel.onClick.Connect(form, [&form] { form.Close(); });
    // Hidden last, once the form is wired; Show turns it on.
    panel.SetActive(false);
    return form;
}

void RegisterMailAndFormPopups() {
    // The mailbox has its own registration, called from here so that one call covers the three
    // popups.
    RegisterMailBoxPopup();
    shell::RegisterPopupTemplate(shell::PopupList::Kept, std::string(kSearchPlayerPath), BuildSearchPlayerPopup);
    shell::RegisterPopupTemplate(shell::PopupList::Kept, std::string(kFeedBackPath), BuildFeedBackPopup);
}

} // namespace lobby
