/*
 * Builds the table list scene in code and registers it under its scene name. The canvas gets the
 * TableList component first; the section builders then create their nodes, connect the buttons to
 * the list's methods and store references in the fields that the list works with. The sections are
 * siblings on one canvas, so the order in which they are built is also the order in which they are
 * drawn.
 */
#include "lobby/tables/TableListScene.h"

#include "lobby/lobby/AvatarElement.h"
#include "lobby/tables/TableList.h"
#include "lobby/tables/TableListLook.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/CanvasHelper.h"
#include "shell/scenes/SceneId.h"
#include "shell/scenes/SceneLook.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>

namespace lobby {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace look = shell::look;
namespace prefab = shell::prefab;
namespace style = shell::popupstyle;
using tablelook::Label;
using tablelook::Shape;

// Three zones of four bets; a game with fewer bets hides the buttons it does not need.
constexpr int kBetButtons = 12;
constexpr Vec2 kBetCell{340, 150};
constexpr Vec2 kBetSpacing{36, 34};

const Color kBar = Color::Rgba8(4, 26, 20, 235);
const Color kChipEdge = Color::Rgba8(255, 244, 214);

void BuildTopBar(Node& canvas, TableList& list) {
    ui::Image& bar = prefab::Image(canvas, "TopBar", kBar);
    // Anchored to both top corners with the pivot on the top edge, so a width delta of 0 means the
    // canvas's full width and the bar hangs 150 down from the top.
    bar.GetNode()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, 150})
        .SetAnchoredPosition({0, 0});
    Node& top = bar.GetNode();
    ui::Image& edge = prefab::Image(top, "Edge", look::kGoldDeep);
    edge.GetNode().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 6});
    edge.SetRaycastTarget(false);

    ui::Button& back = tablelook::RoundButton(top, "ButtonBack", "◀", style::kGoBack, {-870, 0}, 110);
    back.onClick.Connect(list, [&list] { list.OnClickBack(); });
    // Mirrors the back button: a centre at 870 plus the radius of 55 ends at 925, 35 short of the
    // edge of a canvas 1920 wide.
    ui::Button& setting = tablelook::RoundButton(top, "ButtonSetting", "⚙", Color::Rgba8(40, 70, 120), {870, 0}, 110);
    setting.onClick.Connect(list, [&list] { list.OnClickSetting(); });

    AvatarElement& avatar = BuildAvatarElement(top);
    prefab::Place(avatar, {-560, 0}, {460, 124});
    list.avatarControl = avatar;
    // Starts empty because the title depends on the current game; the list also rewrites it when
    // an invitation switches games.
    list.gameNameFull = &Label(top, "gameNameFull", "", 58, look::kGold, {40, 6}, {700, 110});
}

// One quick-play button: a chip in its zone's colour, the amount on its right. The amount is the button's first
// text, which the bet list fills.
void BuildBetButton(Node& container, TableList& list, int betIndex) {
    const Color face = tablelook::ZoneColor(betIndex / TableList::kBetsPerZone);
    ui::Image& card = prefab::Image(container, std::to_string(betIndex), face);
    card.SetCornerRadius(34);
    Node& node = card.GetNode();
    // The list keeps its bet buttons as canvas groups, so each child of the container needs one.
    node.AddComponent<ui::CanvasGroup>();
    auto& button = node.AddComponent<ui::Button>();
    // enterTable takes a zone-and-place code, not the bet index: index 6 becomes 12, zone 1 and
    // place 2. The lambda holds the code by value, so each button keeps its own.
    const int code = TableList::ButtonCode(betIndex);
    button.onClick.Connect(list, [&list, code] { list.enterTable(code); });

    Shape(node, "Shine", Color::Rgba8(255, 255, 255, 34), {0, 44}, {kBetCell.x - 24, 50}, 25);
    Node& chip = Shape(node, "Chip", kChipEdge, {-104, 0}, {112, 112}, 56).GetNode();
    // Four bars through the centre, turned by 0, 45, 90 and 135 degrees, give eight marks around
    // the rim. At 108 long they stay inside the chip's 112.
    for (int mark = 0; mark < 4; ++mark) {
        Node& band = Shape(chip, "Mark" + std::to_string(mark), face, {0, 0}, {108, 22}, 0).GetNode();
        band.Rect().SetRotationZ(45.0f * static_cast<float>(mark));
    }
    // Covers the middle of the bars so that just their ends show; it has to be created after them.
    // Ring and Core then stack on it in the same way.
    Shape(chip, "Inner", face, {0, 0}, {80, 80}, 40);
    Shape(chip, "Ring", kChipEdge, {0, 0}, {62, 62}, 31);
    Shape(chip, "Core", face, {0, 0}, {54, 54}, 27);

    // Must be created before the caption, or the amount would be written over the caption's text.
    Label(node, "Text", "", 52, Color::White(), {62, 8}, {200, 80});
    Label(node, "Caption", "VÀO BÀN", 24, look::kCream, {62, -44}, {200, 36});
}

void BuildBetButtons(Node& tabList, TableList& list) {
    Node& container = tabList.CreateChild("betContainPos");
    // Sized to hold the grid exactly: 4 × 340 + 3 × 36 = 1468 wide and 3 × 150 + 2 × 34 = 518
    // high.
    prefab::Place(container, {0, -10}, {4 * kBetCell.x + 3 * kBetSpacing.x, 3 * kBetCell.y + 2 * kBetSpacing.y});
    auto& grid = container.AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize(kBetCell);
    grid.SetSpacing(kBetSpacing);
    grid.SetConstraint(ui::GridConstraint::FixedColumnCount);
    // One zone per row: the column count has to equal the bets per zone, or the chip colours would
    // no longer line up with the rows.
    grid.SetConstraintCount(TableList::kBetsPerZone);
    grid.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // Built in ascending order, since the list takes a button's position among the children as its
    // bet index.
    for (int i = 0; i < kBetButtons; ++i) {
        BuildBetButton(container, list, i);
    }
    list.betContainPos = &container;
}

void BuildTabList(Node& canvas, TableList& list) {
    Node& tabList = canvas.CreateChild("TabList");
    prefab::Place(tabList, {0, -60}, {1600, 860});
    look::FramedPanel(tabList, "Panel", {0, 0}, {1600, 860}, 5).Get<ui::Image>().SetRaycastTarget(false);
    tabList.Get("Panel").Get<ui::Image>().SetCornerRadius(style::kBoardRadius);
    // Smaller by the same 5 that FramedPanel was given above, so the inner corner follows the
    // outer one.
    tabList.Get("Panel/Inner").Get<ui::Image>().SetCornerRadius(style::kBoardRadius - 5);
    tabList.Get("Panel/Inner").Get<ui::Image>().SetRaycastTarget(false);

    Label(tabList, "Heading", "CHỌN MỨC CƯỢC", 50, look::kCream, {0, 360}, {1200, 70});
    prefab::Place(
        prefab::Text(tabList, "Hint", "Chạm một mức cược để vào ngay một bàn còn chỗ", 32, Color::Rgba8(200, 226, 212)),
        {0, 300}, {1400, 50});
    BuildBetButtons(tabList, list);

    ui::Button& create = tablelook::RoundedButton(tabList, "ButtonCreateTable", "+  TẠO BÀN", 44, look::kGoldDeep,
                                                  {0, -350}, {460, 110});
    create.onClick.Connect(list, [&list] { list.showCreateTablePanels(true); });
    list.TabList = &tabList;
    tabList.SetActive(false); // the list shows it at creation
}

// Shown while a quick play looks for a table; it keeps every touch off the list behind it.
void BuildTransitionPanel(Node& canvas, TableList& list) {
    ui::Image& dim = prefab::Image(canvas, "transPanel", style::kDim);
    prefab::Stretch(dim);
    Node& panel = dim.GetNode();
    Node& board = tablelook::FramedBoard(panel, "Box", {0, 0}, {1000, 240});
    Label(board, "Text", "Đang tìm bàn chơi…", 50, style::kTitle, {0, 30}, {940, 70});
    prefab::Place(prefab::Text(board, "Hint", "Bàn còn chỗ ở mức cược đã chọn, hoặc một bàn mới", 30, style::kText),
                  {0, -44}, {940, 50});
    // Inactive at the start, and not just for looks: ProcessAcceptInvite takes an active panel as
    // the sign that a quick play is under way and drops the invitation.
    panel.SetActive(false);
    list.transPanel = &panel;
}

void BuildTableListScene(engine::SceneBuilder& scene) {
    Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<shell::CanvasHelper>();
    look::Backdrop(canvas, "Background", look::kFelt);
    // Added before the sections because each builder takes the list by reference and fills its
    // fields. Code that runs while the component is being added cannot count on those fields.
    auto& list = canvas.AddComponent<TableList>();
    BuildTopBar(canvas, list);
    BuildTabList(canvas, list);
    // Comes after the top bar and the tab list so that it covers both; built earlier, it would lie
    // beneath them and leave their buttons within reach.
    BuildTransitionPanel(canvas, list);
    BuildCreateTablePanel(canvas, list);
}

} // namespace

// Registration builds nothing yet; it has to happen before the scene is first loaded by this name.
void RegisterTableListScene() {
    engine::SceneManager::Register(std::string(shell::SceneName(shell::SceneId::TableList)), BuildTableListScene);
}

} // namespace lobby
