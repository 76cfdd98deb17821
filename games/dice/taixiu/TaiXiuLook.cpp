/*
 * Builds the window's basic pieces by joining the shell's prefab builders with placement, corner
 * radius and touch settings. Disc goes through Shape, and OverlayPanel puts a frame, a fill, a
 * title and a close button together. The caller connects the clicks.
 */
#include "games/dice/taixiu/TaiXiuLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PrefabBuilders.h"

#include <utility>

namespace games::dice::taixiu::look {

ui::Image& Shape(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius) {
    ui::Image& image = shell::prefab::Image(parent, std::move(name), color);
    shell::prefab::Place(image, position, size);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& Disc(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, float diameter) {
    // A square rounded by half its side becomes a circle.
    return Shape(parent, std::move(name), color, position, {diameter, diameter}, diameter / 2);
}

ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size, bool bold) {
    ui::Text& label = shell::prefab::Text(parent, std::move(name), std::move(text), fontSize, color);
    shell::prefab::Place(label, position, size);
    if (bold) {
        label.SetFontStyle(ui::FontStyle::Bold);
    }
    return label;
}

ui::Button& Capsule(engine::Node& parent, std::string name, std::string label, engine::Color face,
                    engine::Vec2 position, engine::Vec2 size, int fontSize) {
    ui::Button& button = shell::prefab::Button(parent, std::move(name), std::move(label), fontSize, face);
    shell::prefab::Place(button, position, size);
    // Half the height rounds the ends fully: a button 72 high gets 36. A caller may set another
    // radius afterwards.
    button.GetNode().Get<ui::Image>().SetCornerRadius(size.y / 2);
    button.GetNode().Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    return button;
}

engine::Node& OverlayPanel(engine::Node& board, std::string name, std::string title, engine::Vec2 size) {
    // The frame keeps its touch setting, unlike the fill, because it is what stops touches from
    // reaching the board.
    ui::Image& frame = shell::prefab::Image(board, std::move(name), kGold);
    shell::prefab::Place(frame, {0, -20}, size);
    frame.SetCornerRadius(24);
    engine::Node& panel = frame.GetNode();
    ui::Image& fill = shell::prefab::Image(panel, "Fill", kPanel);
    // The fill leaves 4 units of gold on each side, and its radius of 20 is the frame's 24 less
    // those 4, so the border stays even round the corners.
    shell::prefab::Stretch(fill).SetOffsetMin({4, 4}).SetOffsetMax({-4, -4});
    fill.SetCornerRadius(20);
    fill.SetRaycastTarget(false);
    // In a panel 1080 wide the title ends at x = 460 and the close button starts at 470, so they
    // don't overlap.
    Label(panel, "Title", std::move(title), 38, kGoldLight, {0, size.y / 2 - 44}, {size.x - 160, 56}, true);
    ui::Button& close = shell::prefab::Button(panel, "ButtonClose", "✕", 34, kGoBack);
    shell::prefab::Place(close, {size.x / 2 - 40, size.y / 2 - 40}, {60, 60});
    close.GetNode().Get<ui::Image>().SetCornerRadius(30);
    // Starts hidden; whoever owns the panel shows it.
    panel.SetActive(false);
    return panel;
}

} // namespace games::dice::taixiu::look
