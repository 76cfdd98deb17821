/*
 * Builds the two pieces the Bầu Cua panels share: a placed label and a framed overlay. The overlay
 * nests as shade, frame, then fill, title and close button, and callers reach the inner parts by
 * node name, such as "Frame".
 */
#include "games/dice/baucua/BauCuaLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace games::dice::baucua::look {

ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size, bool bold) {
    ui::Text& label = shell::prefab::Text(parent, std::move(name), std::move(text), fontSize, color);
    shell::prefab::Place(label, position, size);
    if (bold) {
        label.SetFontStyle(ui::FontStyle::Bold);
    }
    return label;
}

engine::Node& OverlayPanel(engine::Node& board, std::string name, std::string title, engine::Vec2 size) {
    ui::Image& shade = shell::prefab::Image(board, std::move(name), kShade);
    shell::prefab::Stretch(shade);
    shade.SetCornerRadius(28);
    engine::Node& panel = shade.GetNode();
    ui::Image& frame = lobby::look::Board(panel, "Frame", kGold, {0, 0}, size, 26);
    frame.SetRaycastTarget(true);
    // The fill is 8 smaller than the frame both ways, leaving a gold border 4 wide: a 620 × 340
    // frame holds a 612 × 332 fill.
    lobby::look::Board(frame.GetNode(), "Fill", kPanel, {0, 0}, {size.x - 8, size.y - 8}, 23);
    Label(frame.GetNode(), "Title", std::move(title), 40, kGold, {0, size.y / 2 - 48}, {size.x - 160, 60}, true);
    shell::prefab::BoardCloseButton(frame.GetNode());
    // Hidden only once all its parts are built; the caller shows it.
    panel.SetActive(false);
    return panel;
}

} // namespace games::dice::baucua::look
