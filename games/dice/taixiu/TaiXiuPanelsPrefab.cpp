/*
 * Builds the panels that lie over the board: two keypads, the help, the match details and the bet
 * history. The builders create the nodes, connect the buttons to the controller and store
 * references in its fields, so the controller can show and fill the panels later. The panels start
 * hidden. The history panel differs in having a control of its own, which gets its animation,
 * scroll view and row template here.
 */
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuGates.h"
#include "games/dice/taixiu/TaiXiuHistoryUIControl.h"
#include "games/dice/taixiu/TaiXiuLook.h"
#include "games/dice/taixiu/TaiXiuPictures.h"
#include "games/dice/taixiu/TaiXiuRowHistoryEle.h"
#include "games/dice/taixiu/TaiXiuWindowPrefab.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>
#include <vector>

namespace games::dice::taixiuprefab {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace look = taixiu::look;

// Two rows of keys 72 high, centred at 44 and -44, reach 80 units from the middle and so fit in
// the half height of 95.
constexpr Vec2 kKeypadSize{1120, 190};
constexpr float kKeypadY = -272;
constexpr float kKeyGap = 12;

// One key of a keypad. The code is what the controller receives on a click; both keypads share one
// handler, so a code must mean the same on each, as -2 and -3 do.
struct Key {
    const char* name;
    const char* label;
    int code;
    float width;
    Color face;
};

// One row of keys, left to right, the row centred on `y`.
void KeyRow(Node& keypad, TXControl& tx, const std::vector<Key>& keys, float y) {
    // Starts one gap below zero because the loop adds a gap for each key, though the row has one
    // gap fewer than keys. Ten keys 96 wide give 10 × 108 - 12 = 1068, so the row starts at x =
    // -534 and the first key's centre is at -486.
    float total = -kKeyGap;
    for (const Key& key : keys) {
        total += key.width + kKeyGap;
    }
    float x = -total / 2;
    for (const Key& key : keys) {
        ui::Button& button =
            look::Capsule(keypad, key.name, key.label, key.face, {x + key.width / 2, y}, {key.width, 72}, 34);
        // Replaces the capsule's fully round ends, 36 for this height, with squarer corners.
        button.GetNode().Get<ui::Image>().SetCornerRadius(18);
        // The code is copied because the key list is gone once the keypad is built; the controller
        // is held by reference and must still exist when a key is clicked.
        button.onClick.Connect(tx, [&tx, code = key.code] { tx.OpenVirtualKeyBoard(code); });
        x += key.width + kKeyGap;
    }
}

Node& Keypad(Node& board, const char* name) {
    // The fill is 8 units smaller each way, which leaves a gold edge of 4, and its radius of 22 is
    // the frame's 26 less that edge.
    Node& keypad = look::Shape(board, name, look::kGold, {0, kKeypadY}, kKeypadSize, 26).GetNode();
    keypad.Get<ui::Image>().SetRaycastTarget(true); // a touch between the keys stays on the keypad
    look::Shape(keypad, "Fill", look::kPanel, {0, 0}, {kKeypadSize.x - 8, kKeypadSize.y - 8}, 22);
    keypad.SetActive(false);
    return keypad;
}

} // namespace

// The first keypad types an amount digit by digit; the second holds amount keys worth their code.
void BuildKeypads(Node& board, TXControl& tx) {
    Node& typed = Keypad(board, "KeyPadOne");
    std::vector<Key> digits;
    static constexpr const char* kDigitNames[] = {"Key1", "Key2", "Key3", "Key4", "Key5",
                                                  "Key6", "Key7", "Key8", "Key9", "Key0"};
    static constexpr const char* kDigitLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 0; i < 10; ++i) {
        // The remainder puts zero last: index 0 gives code 1, index 8 gives 9 and index 9 gives 0,
        // in step with the names and labels.
        digits.push_back({kDigitNames[i], kDigitLabels[i], (i + 1) % 10, 96, look::kKey});
    }
    KeyRow(typed, tx, digits, 44);
    // None of these codes lies from 0 to 9, so the handler can tell them from typed digits. The
    // widths and four gaps add up to 1078, which fits in the keypad's 1120.
    KeyRow(typed, tx,
           {{"Key000", "000", 999, 170, look::kKey},
            {"KeyBack", "⌫", -1, 150, look::kKey},
            {"KeyQuick", "CHỌN NHANH", 21, 270, look::kXiuDeep},
            {"KeyCancel", "HỦY", -2, 180, look::kGoBack},
            {"KeyConfirm", "ĐẶT CƯỢC", -3, 260, look::kGoOn}},
           -44);
    tx.keyPadOne = typed;

    Node& quick = Keypad(board, "KeyPadTwo");
    // The label is short, but the code carries the full amount, so "5K" sends 5000. Change both
    // together. Ten keys of the digits' width make this row line up with the one on the first
    // keypad.
    KeyRow(quick, tx,
           {{"Amount1000", "1K", 1000, 96, look::kKey},
            {"Amount5000", "5K", 5000, 96, look::kKey},
            {"Amount10000", "10K", 10000, 96, look::kKey},
            {"Amount50000", "50K", 50000, 96, look::kKey},
            {"Amount100000", "100K", 100000, 96, look::kKey},
            {"Amount500000", "500K", 500000, 96, look::kKey},
            {"Amount1000000", "1M", 1000000, 96, look::kKey},
            {"Amount5000000", "5M", 5000000, 96, look::kKey},
            {"Amount10000000", "10M", 10000000, 96, look::kKey},
            {"Amount50000000", "50M", 50000000, 96, look::kKey}},
           44);
    // Cancel and confirm keep the widths and codes they have on the first keypad, but this row is
    // shorter, 734 wide, so they stand at other places.
    KeyRow(quick, tx,
           {{"KeyTyped", "NHẬP SỐ", 11, 270, look::kXiuDeep},
            {"KeyCancel", "HỦY", -2, 180, look::kGoBack},
            {"KeyConfirm", "ĐẶT CƯỢC", -3, 260, look::kGoOn}},
           -44);
    tx.keyPadTwo = quick;
}

void BuildHelpPanel(Node& board, TXControl& tx) {
    constexpr Vec2 kSize{940, 580};
    Node& panel = look::OverlayPanel(board, "HelpPanel", "HƯỚNG DẪN", kSize);
    // The button is found by the name OverlayPanel gives it; renaming it there breaks this lookup.
    panel.Get<ui::Button>("ButtonClose").onClick.Connect(tx, [&tx] { tx.OpenHelp(false); });
    ui::Text& rules =
        look::Label(panel, "Rules",
                    "Mỗi phiên tung ba xúc xắc. Trong thời gian đặt cửa, chọn cửa TÀI hoặc XỈU và đặt cược.\n\n"
                    "TÀI: tổng ba xúc xắc từ 11 đến 18.\n"
                    "XỈU: tổng ba xúc xắc từ 3 đến 10.\n\n"
                    "Khi hết giờ đặt, hai cửa được cân: phần cược không được nhận sẽ trả lại.\n\n"
                    "Bật NẶN trước khi có kết quả để tự kéo bát ra xem xúc xắc.",
                    30, look::kCream, {0, -40}, {kSize.x - 100, kSize.y - 160});
    // A label is centred by default, which suits titles but not paragraphs.
    rules.SetAlignment(ui::TextAnchor::UpperLeft);
    tx.helpPanel = panel;
}

void BuildMatchInfoPanel(Node& board, TXControl& tx) {
    constexpr Vec2 kSize{780, 460};
    Node& panel = look::OverlayPanel(board, "MatchInfo", "", kSize);
    panel.Get<ui::Button>("ButtonClose").onClick.Connect(tx, [&tx] { tx.Close_MathInfoTX(); });
    tx.panelMatInfor = panel;
    // The title is built empty and handed to the controller, which can then write the heading for
    // the chosen match.
    tx.txtSession = panel.Get<ui::Text>("Title");

    const char* lights[] = {"LightTai", "LightXiu"};
    // The loop index is the gate number, so the controller can pick a light by gate: 0 is Tài on
    // the left, 1 is Xỉu on the right.
    for (int gate = 0; gate < 2; ++gate) {
        bool tai = gate == taixiu::kTai;
        // One parent holds the glow, the face and the label, so the light can be handled as a
        // whole through a single reference.
        Node& light = panel.CreateChild(lights[gate]);
        shell::prefab::Place(light, {tai ? -270.0f : 270.0f, -10}, {150, 150});
        look::Disc(light, "Glow", look::kGold.WithAlpha(0.35f), {0, 0}, 150);
        look::Disc(light, "Face", tai ? look::kTaiRed : look::kXiuSilver, {0, 0}, 130);
        look::Label(light, "Label", tai ? "TÀI" : "XỈU", 48, tai ? look::kCream : look::kXiuDeep, {0, 0}, {140, 64},
                    true);
        tx.lightTX[static_cast<std::size_t>(gate)] = light;
    }
    for (int die = 0; die < 3; ++die) {
        // Each die starts with the face of one; the controller keeps the image so the real value
        // can replace it. The centres lie at -100, 0 and 100, which leaves 14 units between faces
        // 86 wide.
        ui::Image& face = shell::prefab::Image(panel, "Die" + std::to_string(die), taixiu::DieSprite(1));
        shell::prefab::Place(face, {static_cast<float>(die - 1) * 100, 40}, {86, 86});
        face.SetCornerRadius(14);
        face.SetRaycastTarget(false);
        tx.xucXac[static_cast<std::size_t>(die)] = face;
    }
    tx.txtSumSession = look::Label(panel, "Sum", "", 60, look::kGoldLight, {0, -80}, {240, 80}, true);
    look::Label(panel, "SumLabel", "điểm", 26, look::kMuted, {0, -134}, {240, 36});
}

namespace {

// One column of the history table; the header and the rows are both laid out from it.
struct Column {
    const char* name;
    const char* title;
    float width;
};

// The widths add up to 1000, the row width, so a column can widen only if another narrows or the
// row grows. The order also fixes the indexes HistoryRow uses.
constexpr Column kColumns[] = {{"Phien", "Phiên", 130},    {"ThoiGian", "Thời gian", 230}, {"CuaDat", "Cửa", 100},
                               {"KetQua", "Kết quả", 160}, {"DatCuoc", "Đặt", 130},        {"TraLai", "Trả lại", 120},
                               {"NhanTien", "Nhận", 130}};
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 52;

// Texts side by side in the columns' widths, left to right.
std::vector<ui::Text*> ColumnTexts(Node& row, int fontSize, Color color, bool titles) {
    std::vector<ui::Text*> texts;
    // Runs along the left edges: the first column starts at -500 and is centred at -435, the
    // second starts at -370 and is centred at -255.
    float x = -kRowWidth / 2;
    for (const Column& column : kColumns) {
        // Each text is 8 units narrower than its column, so neighbours never touch. The titles
        // flag chooses both the wording and the bold face.
        ui::Text& text = look::Label(row, column.name, titles ? column.title : "", fontSize, color,
                                     {x + column.width / 2, 0}, {column.width - 8, kRowHeight}, titles);
        texts.push_back(&text);
        x += column.width;
    }
    return texts;
}

// Makes one blank row. It is handed to the prefab as a function, so it must not depend on a
// particular panel.
std::unique_ptr<Node> HistoryRow() {
    auto row = Node::Create("Row");
    row->Rect().SetSizeDelta({kRowWidth, kRowHeight});
    // The list's layout sets the rows' height from this preferred value, so the size given above
    // is not enough by itself.
    row->AddComponent<ui::LayoutElement>().SetPreferredHeight(kRowHeight);
    // The centre at -25 and a height of 2 put the line on the row's lowest two units.
    look::Shape(*row, "Line", look::kGold.WithAlpha(0.25f), {0, -kRowHeight / 2 + 1}, {kRowWidth, 2}, 0);
    std::vector<ui::Text*> texts = ColumnTexts(*row, 26, look::kCream, false);
    auto& fields = row->AddComponent<TaiXiuRowHistoryEle>();
    // The indexes follow kColumns; moving a column there means changing these too, or values
    // appear under the wrong title.
    fields.phien = *texts[0];
    fields.thoiGian = *texts[1];
    fields.cuaDat = *texts[2];
    fields.ketQua = *texts[3];
    fields.datCuoc = *texts[4];
    fields.traLai = *texts[5];
    fields.nhanTien = *texts[6];
    return row;
}

} // namespace

void BuildHistoryPanel(Node& board, TXControl& tx) {
    constexpr Vec2 kSize{1080, 640};
    Node& panel = look::OverlayPanel(board, "History", "LỊCH SỬ CƯỢC", kSize);
    auto& history = panel.AddComponent<TaiXiuHistoryUIControl>();
    // Closing goes to the panel's own control rather than the main one, because it must play the
    // board back before hiding.
    panel.Get<ui::Button>("ButtonClose").onClick.Connect(history, [&history] { history.OnClickClose(); });

    Node& header = panel.CreateChild("Header");
    // With a height of 640 the header spans y from 184 to 236, and the list below starts at 160.
    // Both have the row width, which keeps titles above their columns.
    shell::prefab::Place(header, {0, kSize.y / 2 - 110}, {kRowWidth, kRowHeight});
    ColumnTexts(header, 26, look::kGoldLight, true);

    Node& view = panel.CreateChild("Scroll View");
    shell::prefab::Place(view, {0, -50}, {kRowWidth, kSize.y - 220});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetHorizontal(false);
    view.AddComponent<ui::RectMask2D>();
    shell::prefab::Stretch(shell::prefab::Image(view, "Back", Color::Rgba8(0, 0, 0, 60)));
    Node& content = view.CreateChild("Content");
    // Anchored and pivoted at the top edge, the content takes the view's width and grows
    // downwards, so the first row stays at the top.
    content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& stack = content.AddComponent<ui::VerticalLayoutGroup>();
    stack.SetChildControlHeight(true);
    // Without this, a few rows would be spread over the spare height instead of keeping their 52
    // units.
    stack.SetChildForceExpandHeight(false);
    // The content grows with its rows, which is what makes the list scroll: ten rows need 520
    // units, more than the view's 420.
    content.AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
    scroll.SetViewport(&view);
    scroll.SetContent(&content);

    tween::TweenRecipe entrance;
    entrance.property = tween::TweenProperty::Scale;
    entrance.from = engine::Vec3{0.7f, 0.7f, 1};
    entrance.to = {1, 1, 1};
    entrance.duration = 0.25f;
    entrance.ease = tween::Ease::OutBack;
    // The history control starts this itself, forwards on showing and backwards on closing, so it
    // must not run alone.
    entrance.autoPlay = false;
    history.boardAnim = panel.AddComponent<tween::TweenAnimation>(entrance);
    history.contentPos = content;
    history.rowTemplate = engine::Prefab("Tài Xỉu history row", HistoryRow);
    history.scrollRect = scroll;
    tx.historyPanel = history;
}

} // namespace games::dice::taixiuprefab
