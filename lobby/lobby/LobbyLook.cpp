/*
 * Builds the lobby's small widgets from the shell's prefab helpers: each function creates its
 * nodes under the caller's parent, places or sizes them, and returns the component the caller goes
 * on working with. Badge and IconButton draw their round layers through Board, so those layers do
 * not take touches themselves.
 */
#include "lobby/lobby/LobbyLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace lobby::look {

namespace prefab = shell::prefab;

ui::Image& Board(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius) {
    ui::Image& board = prefab::Image(parent, std::move(name), color);
    prefab::Place(board, position, size);
    board.SetCornerRadius(radius);
    board.SetRaycastTarget(false);
    return board;
}

ui::Text& Badge(engine::Node& parent, engine::Vec2 position) {
    // Radius 23 is half of the 46-unit side, which rounds the square into a circle.
    ui::Image& badge = Board(parent, "Badge", kBadge, position, {46, 46}, 23);
    ui::Text& count = prefab::Text(badge.GetNode(), "Count", "", 26);
    prefab::Stretch(count);
    count.SetFontStyle(ui::FontStyle::Bold);
    // The returned text sits under this node, so a caller that sets a count must also activate the
    // text's parent.
    badge.GetNode().SetActive(false);
    return count;
}

ui::Button& IconButton(engine::Node& parent, std::string name, std::string glyph, std::string caption,
                       engine::Vec2 position, engine::Color face) {
    ui::Button& button = prefab::Button(parent, std::move(name), "", 10, kClear);
    prefab::Place(button, position, {112, 132});
    engine::Node& node = button.GetNode();
    ui::Image& ring = Board(node, "Ring", kGold, {0, 16}, {84, 84}, 42);
    // A 76-unit disc centred in the 84-unit ring leaves (84 - 76) / 2 = 4 units of gold around it.
    ui::Image& disc = Board(ring.GetNode(), "Face", face, {0, 0}, {76, 76}, 38);
    ui::Text& icon = prefab::Text(disc.GetNode(), "Icon", std::move(glyph), 42, kCream);
    prefab::Stretch(icon);
    ui::Text& label = prefab::Text(node, "Caption", std::move(caption), 22, kMuted);
    prefab::Place(label, {0, -48}, {130, 30});
    return button;
}

ui::Button& CapsuleButton(engine::Node& parent, std::string name, std::string label, engine::Vec2 size,
                          engine::Color face, engine::Color ink) {
    ui::Button& button = prefab::Button(parent, std::move(name), std::move(label), 30, face);
    prefab::Size(button, size);
    engine::Node& node = button.GetNode();
    // Half the height rounds both ends fully: a height of 60 gives a radius of 30.
    node.Get<ui::Image>().SetCornerRadius(size.y / 2);
    ui::Text& text = node.Get<ui::Text>("Text");
    text.SetColor(ink);
    text.SetFontStyle(ui::FontStyle::Bold);
    return button;
}

} // namespace lobby::look
