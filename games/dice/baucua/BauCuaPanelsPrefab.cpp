/*
 * Builds the notice banner and the three overlay panels of the Bầu Cua board, and wires their
 * buttons. Each builder adds its nodes under the board, connects the clicks, and stores references
 * in the controller or the window, which show and fill the panels later. All of them start hidden.
 * The history's headings and its pooled rows take their columns from the same arrays, so the two
 * line up.
 */
#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/BauCuaHistoryPanel.h"
#include "games/dice/baucua/BauCuaLook.h"
#include "games/dice/baucua/BauCuaWindowPrefab.h"
#include "games/dice/baucua/HistoryBauCuaRowEle.h"
#include "games/dice/baucua/ModulePopupUIBauCua.h"
#include "lobby/social/ChatWidgets.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <string>

// The panels over the Bầu Cua board.
namespace games::dice::baucuaprefab {
namespace {

using engine::Node;
using engine::Vec2;
namespace look = baucua::look;
namespace prefab = shell::prefab;

// The rows, the headings and the list are all measured from this size, so changing it moves them
// together; the column positions are fixed numbers and do not follow.
constexpr Vec2 kHistorySize{1080, 640};
constexpr float kHistoryRowHeight = 56;
// The columns of the history: match, time, bet, result, winnings.
constexpr std::array<float, 5> kColumnX = {-400, -190, 40, 240, 410};
// One index names one column in all three arrays. With the shift of 20 used below, column 0 covers
// -455 to -305 and column 1 starts at -300.
constexpr std::array<float, 5> kColumnWidth = {150, 260, 190, 200, 150};
constexpr std::array<const char*, 5> kColumnTitles = {"PHIÊN", "THỜI GIAN", "ĐẶT", "KẾT QUẢ", "THẮNG"};

constexpr const char* kGuideText =
    "Mỗi phiên, ba viên xúc xắc sáu mặt Bầu, Tôm, Cua, Cá, Gà, Hươu được lắc dưới đĩa.\n"
    "Chọn mức cược ở hàng phỉnh, bấm vào các ô con vật để đặt, rồi bấm XÁC NHẬN để gửi cược.\n"
    "Mỗi viên xúc xắc ra đúng con vật bạn đặt trả thêm một lần tiền cược của ô đó: "
    "về hai viên trả gấp đôi, về ba viên trả gấp ba.\n"
    "ĐẶT LẠI: đặt như lần cược trước. GẤP ĐÔI: gấp đôi lần cược trước, khi chưa cược trong phiên. "
    "HỦY CƯỢC: bỏ những cược chưa xác nhận.";

// The entrance of a panel's frame: a little smaller, springing into place.
tween::TweenAnimation& Entrance(Node& frame) {
    tween::TweenRecipe entrance;
    entrance.property = tween::TweenProperty::Scale;
    entrance.from = engine::Vec3{0.85f, 0.85f, 1};
    entrance.to = {1, 1, 1};
    entrance.duration = 0.25f;
    entrance.ease = tween::Ease::OutBack;
    // The history panel plays it itself: forwards on opening and backwards on closing.
    entrance.autoPlay = false;
    return frame.AddComponent<tween::TweenAnimation>(entrance);
}

const engine::Prefab& HistoryRowPrefab() {
    // Made once, at the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const engine::Prefab row("BauCua/HistoryRow", [] {
        std::unique_ptr<Node> node = Node::Create("HistoryRow");
        node->Rect().SetSizeDelta({kHistorySize.x - 80, kHistoryRowHeight});
        auto& back = node->AddComponent<ui::Image>();
        back.SetColor(look::kFeltDark);
        back.SetCornerRadius(12);
        // The back of a row takes no touches itself.
        back.SetRaycastTarget(false);
        node->AddComponent<ui::LayoutElement>().SetPreferredHeight(kHistoryRowHeight);
        auto& ele = node->AddComponent<HistoryBauCuaRowEle>();
        // Fields and names follow the column order of kColumnX; the loop pairs them by index, so a
        // new column has to be added to all of them at the same place.
        engine::Ref<ui::Text>* fields[] = {&ele.sessionTxt, &ele.timeTxt, &ele.betValueTxt, &ele.resultTxt,
                                           &ele.winValueTxt};
        const char* names[] = {"Session", "Time", "Bet", "Result", "Win"};
        for (std::size_t i = 0; i < kColumnX.size(); ++i) {
            *fields[i] = look::Label(*node, names[i], "", 26, i == 4 ? look::kGoldLight : look::kCream,
                                     {kColumnX[i] + 20, 0}, {kColumnWidth[i], kHistoryRowHeight});
        }
        return node;
    });
    return row;
}

} // namespace

// The banner's text starts empty in the child named "Text"; the controller receives only the
// banner node.
void BuildNotice(Node& board, BauCuaController& game) {
    ui::Image& banner = lobby::look::Board(board, "Notice", look::kPill, {185, 0}, {720, 80}, 40);
    lobby::look::Board(banner.GetNode(), "Edge", look::kGold.WithAlpha(0.5f), {0, -38}, {600, 3}, 1);
    look::Label(banner.GetNode(), "Text", "", 32, look::kGoldLight, {0, 0}, {700, 80}, true);
    banner.GetNode().SetActive(false);
    game.notiPanel = banner.GetNode();
}

void BuildAnotherValuePanel(Node& board, BauCuaController& game) {
    Node& panel = look::OverlayPanel(board, "AnotherValue", "SỐ TIỀN MỖI LẦN ĐẶT", {620, 340});
    // OverlayPanel names its frame "Frame", and the input and buttons go inside it, above the
    // fill.
    Node& frame = panel.Get("Frame");
    frame.Get("ButtonClose").SetActive(false); // the panel closes with its OK or a chip
    // The chips below the panel stay in reach: choosing one is the other way out.
    panel.Get<ui::Image>().SetRaycastTarget(false);
    ui::InputField& field = lobby::chat::InputField(frame, "InputAmount", "Nhập số tiền", 36);
    prefab::Place(field, {0, 30}, {480, 80});
    // Whole numbers only, ten characters at most.
    field.SetContentType(ui::ContentType::IntegerNumber);
    field.SetCharacterLimit(10);
    ui::Button& ok = lobby::look::CapsuleButton(frame, "ButtonOk", "ĐỒNG Ý", {200, 64}, look::kGoOn);
    prefab::Place(ok, {110, -96}, {200, 64});
    // Both buttons call the same method; the flag tells them apart, false for OK and true for
    // clear.
    ok.onClick.Connect(game, [&game] { game.SetAnotherBet(false); });
    ui::Button& clear = lobby::look::CapsuleButton(frame, "ButtonClear", "XÓA", {200, 64}, look::kKey);
    prefab::Place(clear, {-110, -96}, {200, 64});
    clear.onClick.Connect(game, [&game] { game.SetAnotherBet(true); });
    game.anotherIPField = field;
    game.anotherValuePanel = panel;
}

void BuildGuidePanel(Node& board, ModulePopupUIBauCua& window) {
    Node& panel = look::OverlayPanel(board, "Guide", "LUẬT CHƠI BẦU CUA", {980, 600});
    Node& frame = panel.Get("Frame");
    // The text box is 880 × 460 in a panel of 980 × 600 and sits 30 below the middle, leaving room
    // for the title.
    ui::Text& rules = look::Label(frame, "Rules", kGuideText, 30, look::kCream, {0, -30}, {880, 460});
    rules.SetAlignment(ui::TextAnchor::UpperLeft);
    rules.SetLineSpacing(1.15f);
    // The capture refers to the panel's node, not to a local copy, so it still holds after this
    // function returns. Closing just hides the panel, as it has nothing to give back.
    frame.Get<ui::Button>("ButtonClose").onClick.Connect(window, [&panel] { panel.SetActive(false); });
    window.guidePanel = panel;
}

void BuildHistoryPanel(Node& board, ModulePopupUIBauCua& window) {
    Node& panel = look::OverlayPanel(board, "History", "LỊCH SỬ CƯỢC", kHistorySize);
    Node& frame = panel.Get("Frame");
    auto& history = panel.AddComponent<BauCuaHistoryPanel>();
    // The animation sits on the frame, so the shade behind it keeps its full size while the frame
    // springs.
    history.boardAnim = Entrance(frame);
    for (std::size_t i = 0; i < kColumnX.size(); ++i) {
        // The same shift of 20 as in the rows keeps each heading over its column. The headings sit
        // at 640 / 2 - 112 = 208 above the middle.
        look::Label(frame, std::string("Head") + std::to_string(i), kColumnTitles[i], 24, look::kGold,
                    {kColumnX[i] + 20, kHistorySize.y / 2 - 112}, {kColumnWidth[i], 40}, true);
    }
    ui::ScrollRect& list = lobby::chat::LinesView(frame, "Rows", 6);
    // The parent of the scroll rect's node is what gets placed, as the outer box of the list. At
    // 1020 × 440 around -56 its top is at 164, which is 24 below the lower edge of the headings at
    // 188.
    prefab::Place(*list.GetNode().Parent(), {0, -56}, {kHistorySize.x - 60, kHistorySize.y - 200});
    history.scrollContent = list;
    history.rowTemplate = HistoryRowPrefab();
    // Goes through Close rather than hiding the panel directly, so the animation plays back and
    // the rows return to their pool.
    frame.Get<ui::Button>("ButtonClose").onClick.Connect(history, [&history] { history.Close(); });
    window.historyPanel = history;
}

} // namespace games::dice::baucuaprefab
