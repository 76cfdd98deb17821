/*
 * Builds the node trees of three popups, the own profile, another player's profile and the match
 * history, and registers their builders with the shell. A builder creates the root, adds the
 * popup's component to it, lets prefab::PopupWindow make the board, then fills the board and
 * stores references to widgets in the component. The component has to exist before the buttons are
 * wired, because their handlers capture it by reference. The history popup carries a second
 * component, the list controller, which receives the filter, the date picker, the rows and the
 * paging.
 */
#include "lobby/social/ProfilePopupsPrefab.h"

#include "lobby/social/ChatWidgets.h"
#include "lobby/social/HistoryGameRow.h"
#include "lobby/social/ModuleUIGameHistory.h"
#include "lobby/social/ModuleUIOtherPlayerInfo.h"
#include "lobby/social/ModuleUIPlayerInfo.h"
#include "lobby/social/ProfileHistoryController.h"
#include "lobby/social/ReportPlayerUIControl.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PopupTemplates.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

namespace lobby {
namespace {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;

constexpr engine::Color kLabel = engine::Color::Rgba8(170, 182, 210);
constexpr engine::Color kValueWell = engine::Color::Rgba8(12, 20, 42);
constexpr engine::Color kRowLine = engine::Color::Rgba8(34, 50, 86);

// The box is 64 high whatever the font size, and a text longer than `width` runs on past the box
// instead of wrapping.
ui::Text& LeftText(engine::Node& parent, std::string name, std::string text, int size, engine::Color color,
                   engine::Vec2 at, float width) {
    ui::Text& label = prefab::Text(parent, std::move(name), std::move(text), size, color);
    prefab::Place(label, at, {width, 64});
    label.SetAlignment(ui::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    return label;
}

// The avatar is a child of its ring, so moving the ring moves both. The corner radii are half the
// side, which makes circles: a size of 300 gives a ring of 312 with radius 156 around an avatar
// with radius 150, so 6 of the ring shows all round. Returns the inner image, not the ring.
ui::Image& Avatar(engine::Node& board, std::string name, engine::Vec2 at, float size) {
    ui::Image& ring = prefab::Image(board, std::string(name) + "Ring", style::kFrame);
    ring.SetCornerRadius(size / 2 + 6);
    prefab::Place(ring, at, {size + 12, size + 12});
    ui::Image& avatar = prefab::Image(ring.GetNode(), std::move(name), engine::Color::White());
    avatar.SetCornerRadius(size / 2);
    prefab::Place(avatar, {0, 0}, {size, size});
    return avatar;
}

// One line of the own profile: a muted label and its value on a dark strip.
ui::Text& InfoRow(engine::Node& board, std::string name, std::string label, float y) {
    // `name` is needed again for the strip and the value, so it is copied until the last call,
    // which moves it.
    LeftText(board, name + "Label", std::move(label), 32, kLabel, {-20, y}, 260);
    ui::Image& strip = prefab::Image(board, name + "Strip", kValueWell);
    strip.SetCornerRadius(16);
    prefab::Place(strip, {340, y}, {520, 66});
    return LeftText(strip.GetNode(), std::move(name), "", style::kTextSize, style::kText, {0, 0}, 480);
}

ui::Button& ActionButton(engine::Node& board, std::string name, std::string label, bool goOn, engine::Vec2 at) {
    ui::Button& button = prefab::BoardButton(board, std::move(name), std::move(label), goOn, at);
    // Set after BoardButton, so the width of 400 holds whatever size the button was made with.
    prefab::Size(button, {400, style::kButtonSize.y});
    return button;
}

} // namespace

std::unique_ptr<engine::Node> BuildPlayerInfoPopup() {
    auto root = engine::Node::Create("PlayerProfile");
    auto& popup = root->AddComponent<ModuleUIPlayerInfo>();
    engine::Node& board =
        prefab::PopupWindow(*root, popup, {shell::PopupType::PlayerProfile, "THÔNG TIN CÁ NHÂN", {1300, 780}});
    popup.avatar = Avatar(board, "avatar", {-400, 50}, 300);
    popup.accountName = InfoRow(board, "accountName", "Tài khoản", 200);
    popup.uidValue = InfoRow(board, "uidValue", "ID", 115);
    popup.phoneNumber = InfoRow(board, "phoneNumber", "Số điện thoại", 30);
    popup.goldValue = InfoRow(board, "goldValue", "Gold", -55);
    // InfoRow gives its value the plain text colour, so the gold is recoloured once its row
    // exists.
    popup.goldValue->SetColor(style::kTitle);
    popup.vipPoint = InfoRow(board, "vipPoint", "Điểm VIP", -140);

    popup.changePassBtn = ActionButton(board, "changePassBtn", "ĐỔI MẬT KHẨU", true, {-220, -285});
    popup.changePassBtn->onClick.Connect(popup, [&popup] { popup.OnClickChangePass(); });
    // Takes the same place as changePassBtn, so only one of the two may show at a time; this one
    // starts hidden.
    popup.updatePhoneBtn = ActionButton(board, "updatePhoneBtn", "XÁC THỰC SĐT", true, {-220, -285});
    popup.updatePhoneBtn->onClick.Connect(popup, [&popup] { popup.OnClickUpdatePhone(); });
    popup.updatePhoneBtn->GetNode().SetActive(false);
    popup.historyBtn = ActionButton(board, "historyBtn", "LỊCH SỬ CHƠI", true, {240, -285});
    popup.historyBtn->GetNode().Get<ui::Image>().SetColor(engine::Color::Rgba8(44, 98, 170));
    popup.historyBtn->onClick.Connect(popup, [&popup] { popup.OnClickHistory(); });
    return root;
}

std::unique_ptr<engine::Node> BuildOtherPlayerInfoPopup() {
    auto root = engine::Node::Create("AnotherPlayerInfo");
    auto& popup = root->AddComponent<ModuleUIOtherPlayerInfo>();
    engine::Node& board =
        prefab::PopupWindow(*root, popup, {shell::PopupType::AnotherPlayerInfo, "THÔNG TIN NGƯỜI CHƠI", {1100, 660}});
    popup.avatarImg = Avatar(board, "avatarImg", {-280, 40}, 260);
    ui::Text& name = LeftText(board, "playerNameTxt", "", 48, style::kTitle, {230, 110}, 520);
    name.SetFontStyle(ui::FontStyle::Bold);
    name.SetSupportRichText(false); // another player's name: its markup shows as typed
    popup.playerNameTxt = name;
    LeftText(board, "balanceLabel", "Gold", 32, kLabel, {230, 30}, 520);
    ui::Text& balance = LeftText(board, "balanceTxt", "", style::kTextSize, style::kText, {230, -30}, 520);
    popup.balanceTxt = balance;

    // The two buttons are connected but not stored in the popup, unlike those of the own profile.
    ActionButton(board, "ButtonKick", "MỜI RA", false, {-200, -220}).onClick.Connect(popup, [&popup] {
        popup.OnClickKickPlayer();
    });
    ui::Button& report = ActionButton(board, "ButtonReport", "TỐ CÁO", true, {220, -220});
    report.GetNode().Get<ui::Image>().SetColor(engine::Color::Rgba8(196, 120, 40));
    report.onClick.Connect(popup, [&popup] { popup.OnClickReportPlayer(); });

    // Made on the root and not on the board, because the form stretches over its parent: this way
    // its shade covers more than the board.
    popup.reportPlayerPanel = BuildReportPlayerPanel(*root);
    return root;
}

namespace {

// The columns of the history, as fractions of the row's width: code, time, game, description, amount.
constexpr std::array<std::pair<float, float>, 5> kColumns = {
    {{0.00f, 0.15f}, {0.15f, 0.34f}, {0.34f, 0.48f}, {0.48f, 0.84f}, {0.84f, 1.00f}}};
constexpr float kRowHeight = 60;

// Anchors the text to its share of the row's width, so it follows the row's size, and insets it by
// 8 on both sides to keep neighbours apart. In the 1560 wide header, column 1 runs from 0.15 to
// 0.34, which is 234 to 530.4, and its text from 242 to 522.4. `column` must be below
// kColumns.size().
ui::Text& ColumnText(engine::Node& row, std::string name, std::string text, std::size_t column, int size,
                     engine::Color color) {
    ui::Text& label = prefab::Text(row, std::move(name), std::move(text), size, color);
    label.GetNode()
        .Rect()
        .SetAnchors({kColumns[column].first, 0}, {kColumns[column].second, 1})
        .SetOffsetMin({8, 0})
        .SetOffsetMax({-8, 0});
    return label;
}

std::unique_ptr<engine::Node> BuildHistoryRow() {
    auto row = engine::Node::Create("HistoryGameRow");
    prefab::Image(*row, "Line", kRowLine).GetNode().Rect().SetAnchors({0, 0}, {1, 0}).SetSizeDelta({0, 2});
    auto& size = row->AddComponent<ui::LayoutElement>();
    // Minimum and preferred height are the same, so a layout that goes by them gives the row 60
    // even when space is short.
    size.SetMinHeight(kRowHeight);
    size.SetPreferredHeight(kRowHeight);
    auto& fields = row->AddComponent<HistoryGameRow>();
    // `names`, `targets` and kColumns go together by index: entry 3 is the node "problem", is
    // stored in fields.problem and takes the column from 0.48 to 0.84. A new column needs an entry
    // in all three, and the test for index 4, which gives the amount its title colour, has to
    // follow.
    const char* names[] = {"transactionCode", "time", "gameName", "problem", "amount"};
    std::array<engine::Ref<ui::Text>*, 5> targets = {&fields.transactionCode, &fields.time, &fields.gameName,
                                                     &fields.problem, &fields.amount};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        *targets[i] = ColumnText(*row, names[i], "", i, 28, i == 4 ? style::kTitle : style::kText);
    }
    return row;
}

ui::Dropdown& GameFilter(engine::Node& board, engine::Vec2 at) {
    ui::Image& face = prefab::Image(board, "dropdownGame", chat::kInputFace);
    face.SetCornerRadius(20);
    prefab::Place(face, at, {360, 84});
    ui::Text& caption = prefab::Text(face.GetNode(), "Label", "", 32, chat::kInputText);
    // The caption stops 50 before the right edge, at 310 of 360, just where the arrow begins: the
    // arrow is 40 wide and its middle is 150 right of the face's middle, at 330.
    prefab::Stretch(caption).SetOffsetMin({24, 0}).SetOffsetMax({-50, 0});
    caption.SetAlignment(ui::TextAnchor::MiddleLeft);
    prefab::Place(prefab::Text(face.GetNode(), "Arrow", "▼", 26, chat::kInputText), {150, 0}, {40, 84});
    auto& dropdown = face.GetNode().AddComponent<ui::Dropdown>();
    // The dropdown gets its caption here but no choices; those are left to the list controller.
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(72);
    return dropdown;
}

void DayPicker(engine::Node& board, ProfileHistoryController& list, engine::Vec2 at) {
    engine::Node& node = board.CreateChild("datetime");
    prefab::Place(node, at, {480, 84});
    auto& picker = node.AddComponent<ui::DatePicker>();
    ui::InputField& field = chat::InputField(node, "inputDate", "dd-MM-yyyy", 32);
    prefab::Place(field, {0, 0}, {290, 84});
    field.TextComponent()->SetAlignment(ui::TextAnchor::MiddleCenter);
    field.SetCharacterLimit(10); // "dd-MM-yyyy"
    picker.field = field;
    list.datetime = picker;
    list.inputDate = field;
    const std::pair<const char*, int> steps[] = {{"ButtonPreviousDay", -1}, {"ButtonNextDay", 1}};
    // The sign of the shift sets the arrow, the side and the direction of the step. For -1 the
    // button's middle is at -195, so it covers -237 to -153, clear of the field's edge at -145 and
    // inside the picker's half width of 240.
    for (const auto& [name, shift] : steps) {
        const int days = shift; // a lambda takes no structured binding in every compiler we build with
        ui::Button& step = chat::PillButton(node, name, days < 0 ? "◀" : "▶", 30, chat::kPhrase);
        prefab::Place(step, {days * 195.0f, 0}, {84, 84});
        // `picker` is itself a reference, so the capture reaches the component and stays valid
        // after this function returns; `days` is a local of the loop and has to be captured by
        // value.
        step.onClick.Connect(picker, [&picker, days] { picker.StepDays(days); });
    }
}

void Paging(engine::Node& board, ProfileHistoryController& list, float y) {
    ui::Button& previous = chat::PillButton(board, "buttonPrePage", "◀", 34, chat::kPhrase);
    prefab::Place(previous, {-150, y}, {110, 84});
    // ChangePage reads its argument as a flag and not as a step: 0 goes back and anything else
    // goes forward, so -1 would turn to the next page.
    previous.onClick.Connect(list, [&list] { list.ChangePage(0); });
    ui::Button& next = chat::PillButton(board, "buttonNextPage", "▶", 34, chat::kPhrase);
    prefab::Place(next, {150, y}, {110, 84});
    next.onClick.Connect(list, [&list] { list.ChangePage(1); });
    // Starts at "1" to agree with the controller's initial Page.
    ui::Text& page = prefab::Text(board, "txtPageValue", "1", 40, style::kTitle);
    prefab::Place(page, {0, y}, {160, 84});
    page.SetFontStyle(ui::FontStyle::Bold);
    list.buttonPrePage = previous;
    list.buttonNextPage = next;
    list.txtPageValue = page;
}

} // namespace

// The root holds both the list controller, which does the searching and paging, and the popup
// component, which gets a reference to it. The widgets are wired to the controller, so it has to
// be there before them.
std::unique_ptr<engine::Node> BuildGameHistoryPopup() {
    auto root = engine::Node::Create("GameHistory");
    auto& list = root->AddComponent<ProfileHistoryController>();
    auto& popup = root->AddComponent<ModuleUIGameHistory>();
    engine::Node& board =
        prefab::PopupWindow(*root, popup, {shell::PopupType::GameHistory, "LỊCH SỬ CHƠI", {1700, 960}});
    popup.historyController = list;

    list.dropdownGame = GameFilter(board, {-580, 300});
    // The chosen index is dropped: the controller gets only the signal and holds the dropdown to
    // read the choice from.
    list.dropdownGame->onValueChanged.Connect(list, [&list](int) { list.OnValueChanged(); });
    DayPicker(board, list, {-80, 300});
    ui::Button& search = prefab::BoardButton(board, "buttonSearch", "TÌM KIẾM", true, {560, 300});
    prefab::Size(search, {320, 90});
    search.onClick.Connect(list, [&list] { list.buttonSearch(); });

    engine::Node& header = board.CreateChild("Header");
    prefab::Place(header, {0, 215}, {1560, 56});
    // Needs a title for each entry of kColumns, since the loop below runs to kColumns.size().
    const char* titles[] = {"Mã giao dịch", "Thời gian", "Trò chơi", "Mô tả", "Số tiền"};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        ColumnText(header, "Column" + std::to_string(i), titles[i], i, 28, kLabel).SetFontStyle(ui::FontStyle::Bold);
    }
    ui::ScrollRect& rows = chat::LinesView(board, "Rows", 0);
    prefab::Place(*rows.GetNode().Parent(), {0, -55}, {1600, 480});
    list.scrollRect = rows;
    list.rowContentPos = *rows.Content();
    // The template is given as its builder, so a row's columns and fields are laid out in
    // BuildHistoryRow alone.
    list.rowTemplate = engine::Prefab("Social/HistoryGameRow", BuildHistoryRow);
    Paging(board, list, -370);
    return root;
}

// Ties each path to the builder of its popup; the functions are passed on and not called here.
void RegisterProfilePopups() {
    shell::RegisterPopupTemplate(shell::PopupList::Kept, "Popups/PlayerProfile", BuildPlayerInfoPopup);
    shell::RegisterPopupTemplate(shell::PopupList::Kept, "Popups/AnotherPlayerInfo", BuildOtherPlayerInfoPopup);
    shell::RegisterPopupTemplate(shell::PopupList::Kept, "Popups/GameHistory", BuildGameHistoryPopup);
}

} // namespace lobby
