/*
 * Builds the dock's node tree in code and registers the builder as a prefab. The root carries the
 * MiniGameControl; the markers, the games panel and the button are then built under it, and each
 * builder stores its nodes in the dock's public fields, which the dock works through at run time.
 * Small helpers draw the shapes, dice, arcs and count capsules from plain images, lines and text.
 * Panel, ring and counts start hidden, and the dock shows them when they are needed.
 */
#include "shell/dock/MiniGameDockPrefab.h"

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"
#include "shell/dock/MiniGameButtonDrag.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/ui/PrefabBuilders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace shell {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color kGold = Color::Rgba8(240, 190, 70);
constexpr Color kGoldLight = Color::Rgba8(255, 226, 130);
constexpr Color kCream = Color::Rgba8(255, 244, 220);
constexpr Color kFaceRed = Color::Rgba8(150, 18, 32);
constexpr Color kFaceShine = Color::Rgba8(255, 255, 255, 26);
constexpr Color kCountBack = Color::Rgba8(34, 8, 14);
constexpr Color kPanelEdge = Color::Rgba8(214, 164, 62);
constexpr Color kPanelFill = Color::Rgba8(22, 30, 56, 242);
constexpr Color kPanelInset = Color::Rgba8(34, 46, 82);
constexpr Color kRing = Color::Rgba8(255, 244, 170);
constexpr Color kPip = Color::Rgba8(150, 18, 32);

constexpr float kButtonSize = 160;
// Where the button stands at first: on the right edge, a little above the middle.
constexpr Vec2 kButtonStart{860, 160};
// The drag markers, 50 units inside each edge of the 1920 × 1080 canvas; a button let go near one of them
// settles 30 units further in, clear of the edge.
constexpr float kMarkerX = 910;
constexpr float kMarkerY = 490;

ui::Image& Shape(Node& parent, std::string name, Color color, Vec2 position, Vec2 size, float radius) {
    ui::Image& image = prefab::Image(parent, std::move(name), color);
    prefab::Place(image, position, size);
    image.SetCornerRadius(radius);
    // Decoration does not take touches, so they reach the button beneath it; the games panel turns
    // this on again for itself.
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& Circle(Node& parent, std::string name, Color color, Vec2 position, float diameter) {
    // A corner radius of half the side rounds the square into a circle.
    return Shape(parent, std::move(name), color, position, {diameter, diameter}, diameter / 2);
}

// A white die showing `value` (1 to 6), turned by `degrees`.
void Die(Node& parent, std::string name, int value, Vec2 position, float side, float degrees) {
    // The pips are made as children of this node, so they turn with the die.
    Node& die = Shape(parent, std::move(name), kCream, position, {side, side}, side * 0.2f).GetNode();
    die.Rect().SetRotationZ(degrees);
    // Pip places on a 3 × 3 grid, row by row from the top: which of the nine each face shows.
    static constexpr const char* kFaces[] = {"000010000", "001000100", "001010100",
                                             "101000101", "101010101", "101101101"};
    // A value out of range shows the nearest face: 0 gives a one, 9 gives a six.
    const char* face = kFaces[std::clamp(value, 1, 6) - 1];
    float step = side * 0.28f;
    for (int i = 0; i < 9; ++i) {
        if (face[i] == '1') {
            // Column and row run from -1 to 1 around the centre, with y upwards. Pip 2 lands at
            // (1, 1), top right; pip 3 at (-1, 0), middle left. On a die of side 42 a step is
            // 11.76 units.
            Vec2 at{static_cast<float>(i % 3 - 1) * step, static_cast<float>(1 - i / 3) * step};
            Circle(die, "Pip" + std::to_string(i), kPip, at, side * 0.2f);
        }
    }
}

// An arc of the ring, in the ring's own space: from `from` to `to` degrees on a circle of `radius`.
void Arc(Node& ring, std::string name, float radius, float from, float to, float thickness, Color color) {
    auto& line = ring.CreateChild(std::move(name)).AddComponent<ui::Polyline>();
    prefab::Stretch(line);
    std::vector<Vec2> points;
    constexpr int kSteps = 16;
    // Both ends are included, so 16 steps make 17 points; an arc of 80 degrees gets one every 5.
    for (int i = 0; i <= kSteps; ++i) {
        float degrees = from + (to - from) * static_cast<float>(i) / kSteps;
        float radians = degrees * 3.14159265f / 180;
        points.push_back({radius * std::cos(radians), radius * std::sin(radians)});
    }
    line.SetPoints(std::move(points));
    line.SetThickness(thickness);
    line.SetColor(color);
}

// A count on a dark capsule; the capsule is the count's panel.
ui::Text& CountPanel(Node& parent, std::string panelName, std::string textName, Vec2 position, Vec2 size,
                     int fontSize) {
    // Half the height as radius gives the round ends of the capsule.
    Node& panel = Shape(parent, std::move(panelName), kCountBack, position, size, size.y / 2).GetNode();
    ui::Text& count = prefab::Text(panel, std::move(textName), "", fontSize);
    prefab::Stretch(count);
    count.SetFontStyle(ui::FontStyle::Bold);
    // Hidden until the dock starts to follow the game, which switches the panel on.
    panel.SetActive(false);
    return count;
}

void BuildButton(Node& root, MiniGameControl& dock) {
    ui::Button& button = prefab::Button(root, kMiniGameButtonName, "", 10, kGold);
    prefab::Place(button, kButtonStart, {kButtonSize, kButtonSize});
    Node& node = button.GetNode();
    auto& face = node.Get<ui::Image>();
    face.SetCornerRadius(kButtonSize / 2);
    node.AddComponent<MiniGameButtonDrag>().dock = dock;
    // The dock is passed as the connection's owner and also captured by reference, so the handler
    // is only valid while the dock lives.
    button.onClick.Connect(dock, [&dock] { dock.Show(); });

    // 14 units smaller than the button, which leaves a gold rim 7 wide all round.
    Circle(node, "Face", kFaceRed, {0, 0}, kButtonSize - 14);
    Shape(node, "Shine", kFaceShine, {0, 40}, {92, 40}, 20);
    Die(node, "Die", 5, {0, 34}, 42, -12);
    auto& label = prefab::Text(node, "Label", "GAME", 24, kGoldLight);
    prefab::Place(label, {0, -30}, {120, 36});
    label.SetFontStyle(ui::FontStyle::Bold);

    Node& ring = node.CreateChild("TimeSpinFX");
    prefab::Stretch(ring);
    for (int i = 0; i < 3; ++i) {
        // The arcs start at 0, 120 and 240 degrees and span 80 each, leaving gaps of 40, so that
        // the turning can be seen. Their radius is 80 - 16 = 64.
        float from = 120.0f * static_cast<float>(i);
        Arc(ring, "Arc" + std::to_string(i), kButtonSize / 2 - 16, from, from + 80, 8, kRing);
    }
    // The dock shows the ring only for the betting phase.
    ring.SetActive(false);

    ui::Text& count = CountPanel(node, "PanelCountDown", "TxtCountDown", {0, -22}, {108, 54}, 38);

    dock.miniGameBtn = node;
    dock.graphics = face;
    dock.spriteList = {""}; // the closed state is the drawn face, without a picture
    dock.timeSpinFX = ring;
    // The text's parent is the capsule, so hiding or pulsing this node takes the number along with
    // it.
    dock.panelCountDown = count.GetNode().Parent();
    dock.txtCountDown = count;
}

// What sets one game's tile apart from the others. `open` is a pointer to a dock method, which
// lets one builder wire every tile.
struct GameTile {
    const char* name;
    const char* title;
    Color color;
    void (MiniGameControl::*open)();
};

void TaiXiuEmblem(Node& tile) {
    Die(tile, "DieLeft", 3, {-22, 10}, 56, 14);
    Die(tile, "DieRight", 5, {24, -6}, 56, -10);
}

void BauCuaEmblem(Node& tile) {
    constexpr Color kGourd = Color::Rgba8(246, 176, 64);
    Shape(tile, "Stem", Color::Rgba8(70, 120, 40), {4, 52}, {12, 26}, 6);
    Circle(tile, "Top", kGourd, {0, 26}, 48);
    Circle(tile, "Bottom", kGourd, {0, -18}, 76);
    Circle(tile, "Shine", kFaceShine, {-16, -6}, 26);
}

void MiniPokerEmblem(Node& tile) {
    // The cards are 64 wide with centres 32 apart, so before turning they overlap by half; the
    // opposite angles fan them out.
    for (auto [name, sprite, x, degrees] :
         {std::tuple{"CardBack", "card_0", -16.0f, 12.0f}, std::tuple{"CardFront", "card_39", 16.0f, -10.0f}}) {
        ui::Image& card = prefab::Image(tile, name, std::string(sprite));
        prefab::Place(card, {x, 0}, {64, 90}).SetRotationZ(degrees);
        card.SetRaycastTarget(false);
    }
}

void DaoMoEmblem(Node& tile) {
    constexpr Color kCell = Color::Rgba8(255, 226, 150);
    for (int i = 0; i < 9; ++i) {
        // The same grid as a die's pips: cells of 24 placed 30 apart leave gaps of 6, and index 4
        // is the centre.
        Vec2 at{static_cast<float>(i % 3 - 1) * 30, static_cast<float>(1 - i / 3) * 30};
        Shape(tile, "Cell" + std::to_string(i), i == 4 ? kCream : kCell, at, {24, 24}, 6);
    }
}

void HaiTacEmblem(Node& tile) {
    // The emblem is a single character drawn as text, so it depends on the font having it.
    auto& skull = prefab::Text(tile, "Emblem", "\u2620", 84, kCream);
    prefab::Place(skull, {0, 4}, {120, 110});
}

Node& BuildTile(Node& row, const GameTile& game, float x, MiniGameControl& dock) {
    ui::Button& button = prefab::Button(row, game.name, "", 10, kGold);
    prefab::Place(button, {x, 24}, {170, 170});
    button.GetNode().Get<ui::Image>().SetCornerRadius(85);
    // `open` is copied into the handler because `game` lives in a table local to BuildGamesPanel,
    // which is gone by the time of a click.
    button.onClick.Connect(dock, [&dock, open = game.open] { (dock.*open)(); });
    Node& tile = button.GetNode();
    Circle(tile, "Face", game.color, {0, 0}, 156);
    // The title hangs on the row, not on the tile, so it takes the same `x` to stand below its
    // button.
    auto& title = prefab::Text(row, std::string(game.name) + "Title", game.title, 30, kCream);
    prefab::Place(title, {x, -100}, {210, 44});
    title.SetFontStyle(ui::FontStyle::Bold);
    return tile;
}

void BuildGamesPanel(Node& root, MiniGameControl& dock) {
    // The panel itself is the border: the fill is 12 units smaller each way, so 6 show on every
    // side.
    Node& panel = Shape(root, "GamesPanel", kPanelEdge, {0, -20}, {1200, 420}, 44).GetNode();
    panel.Get<ui::Image>().SetRaycastTarget(true); // a touch on the board does not reach the scene behind it
    Shape(panel, "Fill", kPanelFill, {0, 0}, {1188, 408}, 38);
    Shape(panel, "Inset", kPanelInset, {0, -34}, {1140, 300}, 30);
    auto& heading = prefab::Text(panel, "Title", "MINI GAME", 40, kGoldLight);
    prefab::Place(heading, {0, 164}, {600, 56});
    heading.SetFontStyle(ui::FontStyle::Bold);

    Node& row = panel.CreateChild("Games");
    prefab::Place(row, {0, -20}, {1140, 300});
    const GameTile games[] = {
        {"ButtonTaiXiu", "TÀI XỈU", Color::Rgba8(196, 40, 52), &MiniGameControl::OnClickTaiXiu},
        {"ButtonBauCua", "BẦU CUA", Color::Rgba8(32, 142, 86), &MiniGameControl::OnClickBauCua},
        {"ButtonMiniPoker", "MINI POKER", Color::Rgba8(44, 92, 186), &MiniGameControl::OnClickMiniPoker},
        {"ButtonDaoMo", "ĐÀO MỘ", Color::Rgba8(176, 108, 34), &MiniGameControl::OnClickDaoMo},
        {"ButtonHaiTac", "HẢI TẶC", Color::Rgba8(24, 118, 138), &MiniGameControl::OnClickHaiTac},
    };
    // Matched to `games` by index; a game added or moved there needs the same change here, or
    // tiles get the wrong emblem.
    void (*const emblems[])(Node&) = {TaiXiuEmblem, BauCuaEmblem, MiniPokerEmblem, DaoMoEmblem, HaiTacEmblem};
    for (std::size_t i = 0; i < std::size(games); ++i) {
        // Centres run -440, -220, 0, 220, 440; tiles 170 wide leave 50 between them.
        Node& tile = BuildTile(row, games[i], -440.0f + 220.0f * static_cast<float>(i), dock);
        emblems[i](tile);
    }

    // The Tài Xỉu tile carries the second count, so the seconds show while the panel covers the button.
    Node& taiXiu = row.Get("ButtonTaiXiu");
    ui::Text& count = CountPanel(taiXiu, "PanelCountDown2", "TxtCountDown2", {58, 66}, {86, 44}, 30);

    // The scale at which Close ends, so the first opening grows from the same size as later ones.
    panel.Rect().SetLocalScale({0.01f, 0.1f, 0});
    panel.SetActive(false);
    dock.gamesPanel = panel;
    dock.panelCountDown2 = count.GetNode().Parent();
    dock.txtCountDown2 = count;
}

void BuildMarkers(Node& root, MiniGameControl& dock) {
    // OnEndDrag reads the markers by index, not by name: left, right, top, bottom must stay in
    // this order.
    const std::pair<const char*, Vec2> markers[] = {{"PosLeft", {-kMarkerX, 0}},
                                                    {"PosRight", {kMarkerX, 0}},
                                                    {"PosTop", {0, kMarkerY}},
                                                    {"PosBottom", {0, -kMarkerY}}};
    for (const auto& [name, at] : markers) {
        Node& marker = root.CreateChild(name);
        // Only the position is read, so the marker needs no size.
        prefab::Place(marker, at, {0, 0});
        dock.posList.emplace_back(marker);
    }
}

} // namespace

// The caller owns the returned tree. The dock sits on the root itself, because
// MiniGameControl::Current looks for the component on the container node and not among its
// children.
std::unique_ptr<Node> BuildMiniGameDock() {
    std::unique_ptr<Node> root = Node::Create("MiniContain");
    prefab::Stretch(*root);
    auto& dock = root->AddComponent<MiniGameControl>();
    BuildMarkers(*root, dock);
    BuildGamesPanel(*root, dock);
    BuildButton(*root, dock);
    return root;
}

void RegisterMiniGameDock() {
    // Hands over the function, not a finished tree, so nothing is built at this point.
    engine::Resources::Register(kMiniGameDockPrefab, BuildMiniGameDock);
}

} // namespace shell
