/*
 * Builds the whole node tree of the Bầu Cua window in code and hands its live parts to the
 * controller and the popup. BuildBauCuaWindow creates the two components first, then passes them
 * to the Build functions, which add nodes to the board and store references to them in the
 * components' fields. Clicks run the other way: button handlers call back into the controller or
 * the popup. Later siblings lie over earlier ones, so the order of creation is part of the layout.
 */
#include "games/dice/baucua/BauCuaWindowPrefab.h"

#include "games/dice/DiceWindowFrame.h"
#include "games/dice/baucua/BauCuaBetCellEle.h"
#include "games/dice/baucua/BauCuaCells.h"
#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/BauCuaLook.h"
#include "games/dice/baucua/BauCuaPictures.h"
#include "games/dice/baucua/BauCuaSessionHistoryRow.h"
#include "games/dice/baucua/ModulePopupUIBauCua.h"
#include "lobby/social/ChatControl.h"
#include "lobby/social/ChatControlPrefab.h"
#include "lobby/social/ChatWidgets.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/ui/DataIndex.h"
#include "shell/ui/ItemChangeColor.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>
#include <string_view>
#include <utility>

namespace games::dice {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace look = baucua::look;
namespace prefab = shell::prefab;

// The left column holds the strip or the plate, the right part the cells, the chips and the buttons.
constexpr float kLeftX = -410;
constexpr float kRightX = 185;
constexpr float kTopRowY = 212;
// The grid spans 3 * 250 + 2 * 14 = 778 units around kRightX, from -204 to 574. The left column's
// panels, 330 wide around kLeftX, end at -245, so a wider cell or gap soon runs into them.
constexpr Vec2 kCellSize{250, 190};
constexpr float kCellGap = 14;
constexpr float kChipsY = -246;
constexpr float kButtonsY = -326;
constexpr Vec2 kStripRowSize{290, 62};

constexpr float kPlate = 300;
// Smaller than the plate, so a 10 unit rim of the dish shows around the closed lid.
constexpr float kLid = 280;
constexpr float kDie = 84;
// Clear of the lid once it has slid away.
constexpr Vec2 kDicePlaces[] = {{-60, 65}, {45, 65}, {-85, -30}};
constexpr float kDiceTilts[] = {-8, 6, 12};

// The value is the text stored in the chip's hidden label, the face is the short form the player
// reads.
struct Chip {
    const char* value;
    const char* face;
    Color color;
};
constexpr Chip kChips[] = {
    {"1000", "1K", Color::Rgba8(96, 110, 130)},     {"5000", "5K", Color::Rgba8(40, 140, 80)},
    {"10000", "10K", Color::Rgba8(40, 100, 190)},   {"50000", "50K", Color::Rgba8(130, 60, 170)},
    {"100000", "100K", Color::Rgba8(220, 120, 30)}, {"500000", "500K", Color::Rgba8(200, 36, 44)},
};

// The felt of the table inside the board's frame, under the title.
const engine::Prefab& PayoutTextPrefab() {
    // A function-local static: the prefab object is made on the first call and the same one is
    // returned afterwards.
    static const engine::Prefab payout("BauCua/PayoutText", [] {
        std::unique_ptr<Node> node = Node::Create("PayoutText");
        node->Rect().SetSizeDelta({200, 56});
        auto& back = node->AddComponent<ui::Image>();
        back.SetColor(look::kPill);
        back.SetCornerRadius(28);
        back.SetRaycastTarget(false);
        ui::Text& text = prefab::Text(*node, "Text", "", 40, look::kGoldLight);
        prefab::Stretch(text);
        text.SetFontStyle(ui::FontStyle::Bold);
        return node;
    });
    return payout;
}

// The row a strip entry is made from. Its images must keep the order BauCuaSessionHistoryRow::Icon
// counts on: background 0, icon 1, dot 2, icon 3, dot 4, icon 5. An image added before or between
// them shifts the icons and makes Icon return the wrong one.
const engine::Prefab& StripRowPrefab() {
    static const engine::Prefab row("BauCua/StripRow", [] {
        std::unique_ptr<Node> node = Node::Create("StripRow");
        node->Rect().SetSizeDelta(kStripRowSize);
        auto& back = node->AddComponent<ui::Image>(std::string(baucua::kRowSprite));
        back.SetCornerRadius(16);
        back.SetRaycastTarget(false);
        // Gives a layout the row's height, the same 62 units as its own rectangle.
        node->AddComponent<ui::LayoutElement>().SetPreferredHeight(kStripRowSize.y);
        auto& strip = node->AddComponent<BauCuaSessionHistoryRow>();
        // The background is the row's own image, so SetBGImage can switch it between the plain and
        // the lit sprite without touching the icons.
        strip.bgArr.emplace_back(back);
        // Icons at image positions 1, 3 and 5, a dot between each two.
        for (int die = 0; die < baucua::kDiceCount; ++die) {
            // Icons stand at -88, 0 and 88; each dot sits 44 further right, halfway to the next
            // icon, and the last icon gets none.
            const float x = -88.0f + 88.0f * static_cast<float>(die);
            ui::Image& icon = prefab::Image(*node, "Icon" + std::to_string(die), "");
            prefab::Place(icon, {x, 0}, {52, 52});
            icon.SetRaycastTarget(false);
            if (die < baucua::kDiceCount - 1) {
                lobby::look::Board(*node, "Dot" + std::to_string(die), look::kGold.WithAlpha(0.6f), {x + 44, 0}, {8, 8},
                                   4);
            }
        }
        return node;
    });
    return row;
}

// Builds one betting cell at the given centre and fills its BauCuaBetCellEle with the parts that
// change during play. The creation order matters: the button comes after the icon and the pills so
// that it covers them, and the blur and the mark come after the button.
void BuildCell(Node& cells, BauCuaController& game, int cell, Vec2 at) {
    const baucua::Cell& animal = baucua::kCells[static_cast<std::size_t>(cell)];
    ui::Image& edge = lobby::look::Board(cells, "Cell" + std::to_string(cell), look::kCellEdge, at, kCellSize, 24);
    Node& node = edge.GetNode();
    // Eight units smaller than the cell, which leaves a 4 unit border of the edge colour on each
    // side.
    lobby::look::Board(node, "Face", look::kCell, {0, 0}, {kCellSize.x - 8, kCellSize.y - 8}, 21);
    auto& ele = node.AddComponent<BauCuaBetCellEle>();

    ui::Image& icon = prefab::Image(node, "Icon", baucua::AnimalSprite(cell));
    prefab::Place(icon, {-8, 4}, {124, 124});
    icon.SetRaycastTarget(false);
    ele.icon = icon;
    look::Label(node, "Name", std::string(animal.animal), 26, look::kInk, {80, 40}, {90, 34}, true);

    ui::Image& totalPill = lobby::look::Board(node, "TotalPill", look::kPill, {0, 72}, {214, 34}, 17);
    ele.totalBetTxt = look::Label(totalPill.GetNode(), "Total", "0", 24, look::kCream, {0, 0}, {200, 34});
    ui::Image& ownPill = lobby::look::Board(node, "OwnPill", look::kGold, {0, -70}, {214, 38}, 19);
    ele.dislayBetTxt = look::Label(ownPill.GetNode(), "OwnBet", "0", 28, look::kInk, {0, 0}, {200, 38}, true);

    // The cell's button covers it; its face is clear, so the cell shows through.
    ui::Button& button = prefab::Button(node, "ButtonBet", "", 10, lobby::look::kClear);
    prefab::Stretch(button);
    // The key is copied into a string owned by the handler, while game is held by reference; the
    // controller sits on the root of the same window.
    button.onClick.Connect(game, [&game, key = std::string(animal.key)] { game.BetPerElement(key); });
    ele.betBtn = button;

    ui::Image& blur = lobby::look::Board(node, "Blur", Color::Rgba8(20, 6, 10, 150), {0, 0}, kCellSize, 24);
    ele.blurImg = blur.GetNode();

    // The mark for a repeated animal, created after the blur so that it stays bright on a dimmed
    // cell. It starts hidden with the x2 picture; the controller gets both pictures in
    // multiImgArr.
    Node& bar = node.CreateChild("MultiInfoBar");
    prefab::Place(bar, {82, -4}, {84, 84});
    lobby::look::Board(bar, "Glow", look::kGoldLight.WithAlpha(0.5f), {0, 0}, {84, 84}, 42);
    ui::Image& mark = prefab::Image(bar, "Mark", baucua::MarkSprite(2));
    prefab::Place(mark, {0, 0}, {72, 72});
    mark.SetRaycastTarget(false);
    bar.SetActive(false);
    ele.multiInfoBar = bar;

    // Stored at the cell's own number, so betCellArr lines up with kCells and the icon arrays
    // filled in BuildBauCuaWindow.
    game.betCellArr[static_cast<std::size_t>(cell)] = ele;
}

void BuildCells(Node& board, BauCuaController& game) {
    Node& cells = board.CreateChild("Cells");
    prefab::Place(cells, {kRightX, -4}, {3 * kCellSize.x + 2 * kCellGap, 2 * kCellSize.y + kCellGap});
    // Cells fill three columns row by row. Cell 5 has column 2 and row 1, so its centre is (264 *
    // 1, 204 * -0.5) = (264, -102). The row test knows only an upper and a lower row: a third row
    // would land on the second.
    for (int cell = 0; cell < baucua::kCellCount; ++cell) {
        const int column = cell % 3;
        const int row = cell / 3;
        const Vec2 at{(kCellSize.x + kCellGap) * static_cast<float>(column - 1),
                      (kCellSize.y + kCellGap) * (row == 0 ? 0.5f : -0.5f)};
        BuildCell(cells, game, cell, at);
    }
}

void BuildTopRow(Node& board, BauCuaController& game) {
    ui::Image& session = lobby::look::Board(board, "SessionPill", look::kPill, {kLeftX, kTopRowY}, {220, 56}, 28);
    game.txtSession = look::Label(session.GetNode(), "Session", "#", 32, look::kCream, {0, 0}, {210, 56}, true);
    ui::Image& time = lobby::look::Board(board, "CountdownPill", look::kPill, {kRightX, kTopRowY}, {220, 60}, 30);
    // Three units inside the pill on each side; the label is added after it and so lies on top.
    lobby::look::Board(time.GetNode(), "Ring", look::kGold.WithAlpha(0.35f), {0, 0}, {214, 54}, 27);
    game.coolDownTxt = look::Label(time.GetNode(), "Countdown", "00:00", 40, look::kGoldLight, {0, 0}, {210, 60}, true);
}

// The strip of recent results, newest on top, and the statistics in its place.
void BuildStrip(Node& board, BauCuaController& game) {
    ui::Image& strip = lobby::look::Board(board, "Strip", look::kFeltDark, {kLeftX, -22}, {330, 388}, 22);
    Node& panel = strip.GetNode();
    look::Label(panel, "Title", "PHIÊN GẦN ĐÂY", 26, look::kGold, {0, 168}, {300, 40}, true);
    ui::ScrollRect& list = lobby::chat::LinesView(panel, "Results", 6);
    // The scroll view's parent is what gets placed, because LinesView wraps the scroll node in an
    // outer one. At this size its top is at 141, just below the title, whose box ends at 148.
    prefab::Place(*list.GetNode().Parent(), {0, -22}, {318, 326});
    game.historyScroll = list;
    game.contentHistoryGamePos = *list.Content();
    // Slot 0 is the strip and slot 1 the statistics. Both have the same place and size, so just
    // one of them should be active at a time; the strip is the one shown at the start.
    game.sessionHistoryPanelArr[0] = panel;

    ui::Image& stats = lobby::look::Board(board, "Statistics", look::kFeltDark, {kLeftX, -22}, {330, 388}, 22);
    Node& statsPanel = stats.GetNode();
    look::Label(statsPanel, "Title", "100 PHIÊN GẦN NHẤT", 26, look::kGold, {0, 168}, {310, 40}, true);
    for (int cell = 0; cell < baucua::kCellCount; ++cell) {
        // Two columns, with the rows 104 apart from the top down: cell 5 is in the right column
        // and in row 5 / 2 = 2, at y = 94 - 208 = -114.
        const Vec2 at{cell % 2 == 0 ? -76.0f : 76.0f, 94.0f - 104.0f * static_cast<float>(cell / 2)};
        Node& slot = statsPanel.CreateChild("Animal" + std::to_string(cell));
        prefab::Place(slot, at, {150, 96});
        ui::Image& token = prefab::Image(slot, "Icon", baucua::DarkAnimalSprite(cell));
        prefab::Place(token, {-38, 0}, {72, 72});
        token.SetRaycastTarget(false);
        // Appended in cell order, so the count of cell n is entry n; the order of this loop must
        // stay that of kCells.
        game.enumHisTxtArr.emplace_back(look::Label(slot, "Count", "0", 34, look::kCream, {38, 0}, {80, 50}, true));
    }
    statsPanel.SetActive(false);
    game.sessionHistoryPanelArr[1] = statsPanel;

    ui::Button& see = lobby::look::CapsuleButton(board, "ButtonStatistics", "THỐNG KÊ", {220, 54}, look::kKey);
    prefab::Place(see, {kLeftX, -258}, {220, 54});
    see.onClick.Connect(game, [&game] { game.OpenPer100Times(); });
    game.seeHistoryBtn = see.GetNode();
}

// The plate in the strip's place while the dice are thrown: three dice under the lid.
void BuildPlate(Node& board, BauCuaController& game) {
    Node& plate = board.CreateChild("Plate");
    prefab::Place(plate, {kLeftX, -22}, {kPlate, kPlate});
    ui::Image& dish = prefab::Image(plate, "Dish", std::string(baucua::kPlateSprite));
    prefab::Stretch(dish);
    dish.SetRaycastTarget(false);
    for (int die = 0; die < baucua::kDiceCount; ++die) {
        ui::Image& body =
            lobby::look::Board(plate, "Die" + std::to_string(die), look::kCream, kDicePlaces[die], {kDie, kDie}, 16);
        // The tilt is set on the body, and the edge and the face turn with it as its children.
        body.GetNode().Rect().SetRotationZ(kDiceTilts[die]);
        lobby::look::Board(body.GetNode(), "Edge", Color::Rgba8(200, 180, 150), {0, -3}, {kDie, kDie - 6}, 16)
            .GetNode()
            .SetSiblingIndex(0);
        // Animals 0, 1 and 2 are just the starting faces; the image itself goes into diceImgArr so
        // that a result can replace its sprite.
        ui::Image& face = prefab::Image(body.GetNode(), "Face", baucua::AnimalSprite(die));
        prefab::Place(face, {0, 0}, {kDie - 14, kDie - 14});
        face.SetRaycastTarget(false);
        game.diceImgArr[static_cast<std::size_t>(die)] = face;
    }
    // Created after the dice so that it covers them. The controller gets its node as bowlRect,
    // apart from the plate, so the lid can move while the dice stay.
    ui::Image& lid = prefab::Image(plate, "Lid", std::string(baucua::kLidSprite));
    prefab::Place(lid, {0, 0}, {kLid, kLid});
    lid.SetRaycastTarget(false);
    game.bowlRect = lid.GetNode();
    // Hidden at first, since it shares its centre with the strip and would lie over it.
    plate.SetActive(false);
    game.plateContentObj = plate;
}

// Builds one chip as a toggle in the shared group. The discs are stacked from the largest to the
// smallest: the 96 unit ring is the toggle's graphic and marks the chosen chip, and the 82 unit
// rim leaves 7 units of it visible all round.
void BuildChip(Node& chips, int index, const Chip& chip, ui::ToggleGroup& group, float x) {
    // A fully clear image as wide as the ring, so a click just outside the coloured rim still
    // counts.
    ui::Image& hit = prefab::Image(chips, "Chip" + std::to_string(index), lobby::look::kClear);
    prefab::Place(hit, {x, 0}, {96, 96});
    Node& node = hit.GetNode();
    ui::Image& ring = lobby::look::Board(node, "Selected", look::kGoldLight, {0, 0}, {96, 96}, 48);
    lobby::look::Board(node, "Rim", chip.color, {0, 0}, {82, 82}, 41);
    lobby::look::Board(node, "Inner", look::kCream, {0, 0}, {60, 60}, 30);
    // Four characters ("100K") fit the inner disc only a size smaller.
    const int faceSize = std::string_view(chip.face).size() > 3 ? 19 : 24;
    look::Label(node, "Face", chip.face, faceSize, look::kInk, {0, 0}, {64, 40}, true);
    // The chip's value as its label: what choosing it makes the bet per click.
    ui::Text& value = look::Label(node, "Value", chip.value, 10, lobby::look::kClear, {0, 0}, {10, 10});
    auto& toggle = node.AddComponent<ui::Toggle>();
    toggle.SetGraphic(&ring);
    toggle.SetGroup(&group);
    // Every chip starts off, and no change handler runs while the window is still being built.
    toggle.SetIsOnWithoutNotify(false);
    auto& item = node.AddComponent<shell::ItemChangeColor>();
    item.textLabel = value;
    // Both colours are clear, so the value text stays invisible whichever of them is applied.
    item.toColor = lobby::look::kClear;
    item.startColor = lobby::look::kClear;
    item.myToggle = toggle;
}

void BuildChips(Node& board, BauCuaController& game, ModulePopupUIBauCua& window) {
    Node& chips = board.CreateChild("Chips");
    constexpr int kCount = static_cast<int>(std::size(kChips));
    // The row is one slot wider than the chips need: with six chips it is 700 units, with chip
    // centres from -300 to 200, and the seventh slot is for the button of other amounts.
    prefab::Place(chips, {kRightX - 50, kChipsY}, {100.0f * (kCount + 1), 100});
    auto& index = chips.AddComponent<shell::DataIndex>();
    auto& group = chips.AddComponent<ui::ToggleGroup>();
    for (int i = 0; i < kCount; ++i) {
        BuildChip(chips, i, kChips[i], group, 100.0f * (static_cast<float>(i) - kCount / 2.0f));
    }
    window.betDataIndex = index;
    ui::Button& other = lobby::look::CapsuleButton(board, "ButtonOther", "KHÁC", {110, 56}, look::kKey);
    // Works out to 135 + 300 + 10 = 445 on the board. The button's left edge is then at 390, 7
    // units clear of the last chip, which ends at 383; since the position uses kCount, it moves
    // along when chips are added.
    prefab::Place(other, {kRightX - 50 + 100.0f * (kCount / 2.0f) + 10, kChipsY}, {110, 56});
    other.onClick.Connect(game, [&game] { game.OpenAnotherBet(); });
}

void BuildGeneralButtons(Node& board, BauCuaController& game) {
    struct Action {
        const char* name;
        const char* label;
        const char* action;
        Color face;
    };
    // The order of this table is also the order of generalBtnArr: rebet 0, double 1, delete 2,
    // accept 3. Reordering the rows changes which button each index means to the controller.
    const Action actions[] = {
        {"ButtonRebet", "ĐẶT LẠI", "rebet", look::kKey},
        {"ButtonDouble", "GẤP ĐÔI", "doublerebet", look::kKey},
        {"ButtonDelete", "HỦY CƯỢC", "delete", look::kKey},
        {"ButtonAccept", "XÁC NHẬN", "accept", look::kGoOn},
    };
    // Half of the three 196 unit steps to the left of kRightX, which centres the four buttons
    // under the cells, at -109, 87, 283 and 479.
    float x = kRightX - 294;
    for (const Action& a : actions) {
        ui::Button& button = lobby::look::CapsuleButton(board, a.name, a.label, {180, 60}, a.face);
        prefab::Place(button, {x, kButtonsY}, {180, 60});
        button.GetNode().Get<ui::Text>("Text").SetFontSize(27); // "XÁC NHẬN" within its capsule
        // The action text is copied because the table is a local array and is gone once this
        // function returns, long before a click.
        button.onClick.Connect(game, [&game, action = std::string(a.action)] { game.DoAction(action); });
        game.generalBtnArr.emplace_back(button);
        x += 196;
    }
}

void BuildTitleButtons(Node& board, ModulePopupUIBauCua& window) {
    struct Small {
        const char* name;
        const char* label;
        float x;
        float width;
        void (ModulePopupUIBauCua::*click)();
    };
    // The widths differ, so the centres are set by hand: the capsules span -566 to -446, -436 to
    // -316 and -305 to -155.
    const Small buttons[] = {
        {"ButtonChat", "CHAT", -506, 120, &ModulePopupUIBauCua::OnClickChatBauCua},
        {"ButtonGuide", "LUẬT", -376, 120, &ModulePopupUIBauCua::OnClickGuide},
        {"ButtonHistory", "LỊCH SỬ", -230, 150, &ModulePopupUIBauCua::OnClickHistory},
    };
    for (const Small& b : buttons) {
        ui::Button& button = lobby::look::CapsuleButton(board, b.name, b.label, {b.width, 54}, look::kKey);
        prefab::Place(button, {b.x, 318}, {b.width, 54});
        button.GetNode().Get<ui::Text>("Text").SetFontSize(24);
        // Copies the member pointer instead of holding b, which refers to a local table, and calls
        // it on the window when clicked.
        button.onClick.Connect(window, [&window, click = b.click] { (window.*click)(); });
    }
}

} // namespace

// Returns the finished tree, owned by the caller. Both components must exist before the Build
// functions run, since those store references in them and bind handlers to them.
std::unique_ptr<Node> BuildBauCuaWindow() {
    auto root = Node::Create("BauCua");
    auto& window = root->AddComponent<ModulePopupUIBauCua>();
    const DiceWindowFrame frame{shell::PopupType::BauCua, "BẦU CUA", {1200, 760}, look::kFelt};
    Node& board = BuildDiceBoard(*root, window, window.chat, frame);
    auto& game = root->AddComponent<BauCuaController>();
    window.controller = game;
    game.payoutTextTemplate = PayoutTextPrefab();
    game.stripRowTemplate = StripRowPrefab();
    for (int cell = 0; cell < baucua::kCellCount; ++cell) {
        // Both icon arrays are indexed by cell number, the light sprite for cells and dice and the
        // dark one for tokens.
        game.iconBauCuaArr[static_cast<std::size_t>(cell)] = baucua::AnimalSprite(cell);
        game.blackIconBauCuaArr[static_cast<std::size_t>(cell)] = baucua::DarkAnimalSprite(cell);
    }
    // Plain background first, lit second; the marks below follow the same idea, with x2 at index 0
    // and x3 at index 1.
    game.bgBtnHistoryArr = {std::string(baucua::kRowSprite), std::string(baucua::kRowLitSprite)};
    game.multiImgArr = {baucua::MarkSprite(2), baucua::MarkSprite(3)};

    BuildTitleButtons(board, window);
    BuildTopRow(board, game);
    BuildStrip(board, game);
    BuildPlate(board, game);
    BuildCells(board, game);
    BuildChips(board, game, window);
    BuildGeneralButtons(board, game);
    // The notice and the panels come after the table's parts so that they lie over them, and the
    // chat is added last, on the root instead of the board.
    baucuaprefab::BuildNotice(board, game);
    baucuaprefab::BuildAnotherValuePanel(board, game);
    baucuaprefab::BuildGuidePanel(board, window);
    baucuaprefab::BuildHistoryPanel(board, window);
    BuildDiceChat(*root, window.chat, frame, ModulePopupUIBauCua::kChatPanelType);
    return root;
}

} // namespace games::dice
