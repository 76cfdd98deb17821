/*
 * Builds the mailbox popup's node tree in code and wires it to an InboxControl placed on the
 * board. BuildMailBoxPopup makes the window and the control, then passes the control through the
 * builders of the tabs and the three views, which fill its references and connect the widgets'
 * events to its methods. Rows and bubbles are built as hidden templates inside the list they
 * serve, and their prefabs go to the control for later copies. The control refers to its parts by
 * index, so the slots filled here have to agree with the index lists in InboxControl.
 */
#include "lobby/social/MailBoxPrefab.h"

#include "lobby/social/ChatWidgets.h"
#include "lobby/social/InboxControl.h"
#include "lobby/social/MailIconPainter.h"
#include "lobby/social/MailRowWidgets.h"
#include "lobby/social/ModuleUIMailBox.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
namespace look = mail::look;
using engine::Color;
using engine::Node;

constexpr engine::Vec2 kBoard{1640, 920};
// The right-hand area that the three views share, centred at kViewAt on the board.
constexpr engine::Vec2 kViewAt{180, -30};
// With the view centre at x 180, the area runs from -410 to 770. The tabs' column, 340 wide at
// -600, ends at -430, so widening either one uses up the 20 units between them.
constexpr engine::Vec2 kViewSize{1180, 740};
constexpr float kListWidth = 1120;

constexpr Color kTabFace = Color::Rgba8(34, 52, 92);
constexpr Color kTabOn = Color::Rgba8(214, 170, 84);
constexpr Color kOwnFace = Color::Rgba8(38, 120, 72);
constexpr Color kOtherFace = Color::Rgba8(52, 70, 112);
constexpr Color kUnread = Color::Rgba8(255, 214, 120);
constexpr Color kRead = Color::Rgba8(240, 242, 248);

// Ordered by tab index. BuildTabs passes the same index to ChangeType, so moving a caption alone
// would put it on another tab's list.
constexpr std::array<const char*, InboxControl::kTabCount> kTabCaptions = {"Đã gửi", "Hệ thống", "Thông báo",
                                                                           "Hộp thư đến"};

// A round avatar picture in a thin gold ring.
ui::Image& Avatar(Node& parent, std::string name, engine::Vec2 at, float size) {
    // The ring is the avatar's parent and 6 units larger, with radii to match: for size 70 the
    // ring is 76 wide with radius 38 and the picture 70 with radius 35, which leaves a 3 unit rim.
    // The inner picture is returned, so a new sprite leaves the ring alone.
    ui::Image& ring = prefab::Image(parent, std::move(name) + "Ring", shell::popupstyle::kFrame);
    ring.SetCornerRadius(size / 2 + 3);
    ring.SetRaycastTarget(false);
    prefab::Place(ring, at, {size + 6, size + 6});
    ui::Image& avatar = prefab::Image(ring.GetNode(), "Avatar", Color::White());
    avatar.SetCornerRadius(size / 2);
    avatar.SetRaycastTarget(false);
    prefab::Place(avatar, {0, 0}, {size, size});
    return avatar;
}

// A list row: face (image 0), avatar (image 1), sender (text 0), message (text 1), time (text 2); a button.
std::unique_ptr<Node> BuildListRow() {
    std::unique_ptr<Node> row = look::Row("MailRow", {kListWidth, 130}, true);
    look::RoundPicture(*row, "Avatar", 75, 96);
    // The labels are created in the order of the text numbers above; keep that order when adding
    // or moving one.
    look::Label(*row, "Sender", 32, shell::popupstyle::kTitle, {-60, 30}, {680, 44}, ui::TextAnchor::MiddleLeft);
    look::Label(*row, "Text", 28, kRead, {-60, -22}, {680, 70}, ui::TextAnchor::UpperLeft);
    look::Label(*row, "Time", 26, look::kMuted, {420, 0}, {240, 80}, ui::TextAnchor::MiddleRight);
    return row;
}

// Anchored to the row's top edge at `x` from the left (or, below 0, from the right), `y` down.
void PinToTop(ui::Text& text, float x, float y, engine::Vec2 size) {
    // Anchor and pivot share a side, so a text of another width keeps its outer edge. The time
    // label at -26 with width 260 covers 26 to 286 units in from the right edge. Going down takes
    // a negative y.
    const float side = x < 0 ? 1.0f : 0.0f;
    text.GetNode()
        .Rect()
        .SetAnchors({side, 1}, {side, 1})
        .SetPivot({side, 1})
        .SetAnchoredPosition({x, y})
        .SetSizeDelta(size);
}

// A system row: face (image 0), "Admin" (text 0), message (text 1, its height follows its lines), time (text 2).
std::unique_ptr<Node> BuildSystemRow() {
    std::unique_ptr<Node> row = look::Row("SystemRow", {kListWidth, 190}, false);
    // The empty position and size given to Label are placeholders, since PinToTop sets the whole
    // rectangle.
    PinToTop(look::Label(*row, "Sender", 32, shell::popupstyle::kTitle, {}, {}, ui::TextAnchor::MiddleLeft), 30, -18,
             {600, 44});
    // Pinned by its top edge, the message grows downwards and leaves the sender and time in place.
    // The row's 190 units are this text's 40 plus InboxControl's kSystemRowExtraHeight of 150.
    PinToTop(look::Label(*row, "Text", 30, kRead, {}, {}, ui::TextAnchor::UpperLeft), 30, -72, {kListWidth - 60, 40});
    PinToTop(look::Label(*row, "Time", 24, look::kMuted, {}, {}, ui::TextAnchor::UpperRight), -26, -14, {260, 70});
    return row;
}

// A bubble row: the face (image) left or right holding the shown text. The own bubble also carries an
// invisible copy of the text on one line (text 0) by which it is measured.
std::unique_ptr<Node> BuildBubble(bool own) {
    std::unique_ptr<Node> row = Node::Create(own ? "OwnBubble" : "OtherBubble");
    row->Rect().SetSizeDelta({kListWidth, 80});
    if (own) {
        // Created before the face so that it comes first as text 0. Overflow stops it from
        // wrapping, so its measured width is that of the full line even beyond kBubbleMaxWidth.
        ui::Text& measure = prefab::Text(*row, "Measure", "", 30, Color::Rgba8(0, 0, 0, 0));
        measure.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
        measure.GetNode().Rect().SetSizeDelta({InboxControl::kBubbleMaxWidth, 40});
    }
    ui::Image& face = prefab::Image(*row, "Face", own ? kOwnFace : kOtherFace);
    face.SetCornerRadius(22);
    face.SetRaycastTarget(false);
    const float side = own ? 1.0f : 0.0f;
    // The pivot lies on the anchored side, so a face that is resized grows towards the middle of
    // the row and keeps its 16 unit margin.
    face.GetNode()
        .Rect()
        .SetAnchors({side, 1}, {side, 1})
        .SetPivot({side, 1})
        .SetAnchoredPosition({own ? -16.0f : 16.0f, 0});
    ui::Text& text = prefab::Text(face.GetNode(), "Text", "", 30, shell::popupstyle::kText);
    text.SetAlignment(ui::TextAnchor::UpperLeft);
    prefab::Place(text, {0, 0}, {InboxControl::kBubbleMaxWidth, 40});
    return row;
}

// A scroll well whose content stacks rows of their own height from the top, across its width.
ui::ScrollRect& RowList(Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
    ui::ScrollRect& scroll = chat::ScrollWell(parent, std::move(name));
    // ScrollWell returns the scroll rect inside the well, so the parent node is the one to place.
    prefab::Place(*scroll.GetNode().Parent(), at, size);
    auto& stack = scroll.Content()->AddComponent<ui::VerticalLayoutGroup>();
    stack.SetChildControlWidth(true);
    // Heights stay with the rows because system rows and bubbles differ in height with their text;
    // a controlled height would override what is set on each.
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(true);
    stack.SetChildForceExpandHeight(false);
    stack.SetSpacing(12);
    stack.SetPadding({8, 8, 8, 8});
    return scroll;
}

// A template kept hidden under the list its copies go into.
void AddTemplate(InboxControl& inbox, std::size_t index, Node& parent, engine::Prefab prefab) {
    // Build has to come before the prefab is moved into the control below, as the moved-from
    // object can't be relied on to build.
    Node& templ = parent.AddChild(prefab.Build());
    templ.SetActive(false);
    inbox.gojs[index] = templ;
    inbox.templates[index] = std::move(prefab);
}

// The three views get the same place and size, so they cover one another unless just one is
// active. Their gojs slots 1, 2 and 4 equal the values of InboxControl's View enum.
Node& View(Node& board, const char* name) {
    Node& view = board.CreateChild(name);
    prefab::Place(view, kViewAt, kViewSize);
    return view;
}

ui::Button& BackButton(Node& view, InboxControl& inbox) {
    ui::Button& back = chat::PillButton(view, "ButtonBack", "‹ Quay lại", 30, kTabFace);
    // At x -480 and 220 wide, the button starts at -590, exactly the left edge of the 1180 wide
    // view.
    prefab::Place(back, {-480, 330}, {220, 70});
    back.onClick.Connect(inbox, [&inbox] { inbox.BackToList(); });
    return back;
}

void BuildTabs(Node& board, InboxControl& inbox) {
    Node& tabs = board.CreateChild("Tabs");
    prefab::Place(tabs, {-600, -30}, {340, 740});
    auto& group = tabs.AddComponent<ui::ToggleGroup>();
    for (int i = 0; i < InboxControl::kTabCount; ++i) {
        ui::Image& face = prefab::Image(tabs, "Tab" + std::to_string(i), kTabFace);
        face.SetCornerRadius(20);
        // Centres fall at 300, 170, 40 and -90: a step of 130 with faces 110 high leaves gaps of
        // 20. A further tab would sit at -220 and still fit the 740 high column.
        prefab::Place(face, {0, 300.0f - 130.0f * static_cast<float>(i)}, {320, 110});
        // The highlight is the toggle's graphic. It takes no presses, so they reach the face that
        // carries the toggle, and it is made before the caption so as not to cover it.
        ui::Image& on = prefab::Image(face.GetNode(), "On", kTabOn);
        on.SetCornerRadius(20);
        on.SetRaycastTarget(false);
        prefab::Stretch(on);
        prefab::Stretch(prefab::Text(face.GetNode(), "Label", kTabCaptions[static_cast<std::size_t>(i)], 34,
                                     shell::popupstyle::kText))
            .GetNode()
            .Get<ui::Text>()
            .SetFontStyle(ui::FontStyle::Bold);
        auto& toggle = face.GetNode().AddComponent<ui::Toggle>();
        toggle.SetGraphic(&on);
        // Switched off before the listener is connected, so building selects no tab, in keeping
        // with the control's initial kNoTab.
        toggle.SetIsOnWithoutNotify(false);
        toggle.SetGroup(&group);
        // Choosing a tab also switches the former one off, and that change is ignored here;
        // otherwise ChangeType would run for the tab being left as well. The index is captured by
        // value because the loop variable moves on.
        toggle.onValueChanged.Connect(inbox, [&inbox, i](bool isOn) {
            if (isOn) {
                inbox.ChangeType(i);
            }
        });
        inbox.togs[static_cast<std::size_t>(i)] = toggle;
    }
}

void BuildListView(Node& board, InboxControl& inbox) {
    Node& view = View(board, "ListView");
    inbox.gojs[1] = view;
    ui::Button& compose = chat::PillButton(view, "ButtonNewMess", "+ Soạn tin", 32, chat::kSend);
    prefab::Place(compose, {460, 330}, {240, 70});
    compose.onClick.Connect(inbox, [&inbox] { inbox.DoAction("NewMess"); });

    // The list covers y -300 to 290, between the compose button's lower edge at 295 and the
    // pager's upper edge at -310. Changing its height means moving one of those.
    ui::ScrollRect& list = RowList(view, "Messages", {0, -5}, {kViewSize.x, 590});
    inbox.scrollRects.push_back(list);
    // Both row templates share this content node, so the four tabs show their rows in one list.
    AddTemplate(inbox, 0, *list.Content(), engine::Prefab("Mail/Row", BuildListRow));
    AddTemplate(inbox, 7, *list.Content(), engine::Prefab("Mail/SystemRow", BuildSystemRow));

    Node& pager = view.CreateChild("Pager");
    prefab::Place(pager, {0, -345}, {600, 70});
    inbox.pager = pager;
    ui::Button& previous = chat::PillButton(pager, "ButtonPrevious", "‹ Trang trước", 30, kTabFace);
    prefab::Place(previous, {-150, 0}, {260, 64});
    previous.onClick.Connect(inbox, [&inbox] { inbox.LoadMessSysFromPage(0); });
    ui::Button& next = chat::PillButton(pager, "ButtonNext", "Trang sau ›", 30, kTabFace);
    prefab::Place(next, {150, 0}, {260, 64});
    next.onClick.Connect(inbox, [&inbox] { inbox.LoadMessSysFromPage(1); });
    // Next comes first, as the control numbers them, although the previous button is created first
    // and stands on the left.
    inbox.buttons = {next, previous};
}

void BuildNewMessageView(Node& board, InboxControl& inbox) {
    Node& view = View(board, "NewMessageView");
    inbox.gojs[2] = view;
    BackButton(view, inbox);
    ui::InputField& name = chat::InputField(view, "InputSearch", "Tên người nhận...");
    prefab::Place(name, {-10, 240}, {760, 90});
    inbox.ipfs[0] = name;
    ui::Button& search = chat::PillButton(view, "ButtonSearch", "TÌM", 34, chat::kSend);
    prefab::Place(search, {480, 240}, {200, 90});
    search.onClick.Connect(inbox, [&inbox] { inbox.DoAction("SearchPlayer"); });
    // Covers y -370 to 120, down to the view's lower edge and clear of the search field, which
    // ends at 195.
    ui::ScrollRect& found = RowList(view, "Players", {0, -125}, {kViewSize.x, 490});
    AddTemplate(inbox, 3, *found.Content(),
                engine::Prefab("Mail/PlayerRow", [] { return look::PlayerRow("PlayerRow", kListWidth); }));
}

void BuildConversationView(Node& board, InboxControl& inbox) {
    Node& view = View(board, "ConversationView");
    inbox.gojs[4] = view;
    BackButton(view, inbox);
    // The first entry of imgs, which the control takes as the conversation's avatar.
    inbox.imgs.push_back(Avatar(view, "Avatar", {-300, 330}, 70));
    ui::Text& title =
        look::Label(view, "Title", 38, shell::popupstyle::kTitle, {130, 330}, {760, 70}, ui::TextAnchor::MiddleLeft);
    title.SetFontStyle(ui::FontStyle::Bold);
    inbox.txts.push_back(title);

    // Covers y -275 to 265, between the back button ending at 295 and the message field starting
    // at -285.
    ui::ScrollRect& talk = RowList(view, "Conversation", {0, -5}, {kViewSize.x, 540});
    inbox.scr = talk;
    AddTemplate(inbox, 5, *talk.Content(), engine::Prefab("Mail/OtherBubble", [] { return BuildBubble(false); }));
    AddTemplate(inbox, 6, *talk.Content(), engine::Prefab("Mail/OwnBubble", [] { return BuildBubble(true); }));

    ui::InputField& message = chat::InputField(view, "InputMessage", "Nhập tin nhắn...");
    prefab::Place(message, {-110, -330}, {960, 90});
    inbox.ipfs[1] = message;
    ui::Button& send = chat::PillButton(view, "ButtonSend", "GỬI", 36, chat::kSend);
    prefab::Place(send, {480, -330}, {200, 90});
    send.onClick.Connect(inbox, [&inbox] { inbox.DoAction("Send"); });
}

} // namespace

std::unique_ptr<Node> BuildMailBoxPopup() {
    std::unique_ptr<Node> root = Node::Create("MailBox");
    auto& popup = root->AddComponent<ModuleUIMailBox>();
    Node& board = prefab::PopupWindow(*root, popup, {shell::PopupType::MailBox, "HỘP THƯ", kBoard});
    // The mailbox has no board animation of its own: the control springs the board to full size as it opens.
    auto& inbox = board.AddComponent<InboxControl>();
    // Copied into owned strings in the order of sprts' index list. The names are the ones
    // PaintMailIcon recognises.
    inbox.sprts = {std::string(kOnlineIcon), std::string(kOfflineIcon), std::string(kAdminAvatar)};
    inbox.colors = {kUnread, kRead};
    // The control's vectors each get their one entry from a single builder, so the order of these
    // calls doesn't shift any index. Running a builder twice on the same control would append
    // second entries.
    BuildTabs(board, inbox);
    BuildListView(board, inbox);
    BuildNewMessageView(board, inbox);
    BuildConversationView(board, inbox);
    return root;
}

void RegisterMailBoxPopup() {
    // Passes the builder function itself, not a finished tree.
    shell::RegisterPopupTemplate(shell::PopupList::Kept, std::string(kMailBoxPath), BuildMailBoxPopup);
}

} // namespace lobby
