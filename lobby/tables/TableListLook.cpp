/*
 * Builds the table list's recurring widgets on top of the shared prefab builders, adding position,
 * rounding and bold text. Each builder hands back a reference to what it made, so the caller can
 * attach handlers or add children; FramedBoard returns the outer frame, not the board inside it.
 * ZoneColor gives the matching face colour for a zone.
 */
#include "lobby/tables/TableListLook.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/PopupStyle.h"
#include "shell/ui/PrefabBuilders.h"

#include <array>
#include <utility>

namespace lobby::tablelook {

namespace prefab = shell::prefab;
namespace style = shell::popupstyle;

ui::Image& Shape(engine::Node& parent, std::string name, engine::Color color, engine::Vec2 position, engine::Vec2 size,
                 float radius) {
    ui::Image& image = prefab::Image(parent, std::move(name), color);
    prefab::Place(image, position, size);
    image.SetCornerRadius(radius);
    // Decoration often lies over a button, and as a touch target it would take the button's
    // clicks.
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize, engine::Color color,
                engine::Vec2 position, engine::Vec2 size) {
    ui::Text& label = prefab::Text(parent, std::move(name), std::move(text), fontSize, color);
    prefab::Place(label, position, size);
    label.SetFontStyle(ui::FontStyle::Bold);
    return label;
}

ui::Button& RoundedButton(engine::Node& parent, std::string name, std::string label, int fontSize, engine::Color face,
                          engine::Vec2 position, engine::Vec2 size) {
    ui::Button& button = prefab::Button(parent, std::move(name), std::move(label), fontSize, face);
    prefab::Place(button, position, size);
    engine::Node& node = button.GetNode();
    // Half the height as radius makes the ends full semicircles, for example 55 for a button 110
    // high.
    node.Get<ui::Image>().SetCornerRadius(size.y / 2);
    node.Get<ui::Text>("Text").SetFontStyle(ui::FontStyle::Bold);
    return button;
}

// The button's own image serves as the rim, and a smaller disc on top is the face. A diameter of
// 110 gives a face of 100 with radius 50, which leaves a rim 5 wide all round.
ui::Button& RoundButton(engine::Node& parent, std::string name, std::string symbol, engine::Color face,
                        engine::Vec2 position, float diameter) {
    ui::Button& button = prefab::Button(parent, std::move(name), "", 10, style::kFrame);
    prefab::Place(button, position, {diameter, diameter});
    engine::Node& node = button.GetNode();
    node.Get<ui::Image>().SetCornerRadius(diameter / 2);
    Shape(node, "Face", face, {0, 0}, {diameter - 10, diameter - 10}, (diameter - 10) / 2);
    ui::Text& label = node.Get<ui::Text>("Text");
    label.SetText(std::move(symbol));
    // The symbol scales with the button and is cut to a whole size: 110 gives 49.
    label.SetFontSize(static_cast<int>(diameter * 0.45f));
    label.SetFontStyle(ui::FontStyle::Bold);
    node.Get("Text").SetAsLastSibling(); // over the face
    return button;
}

engine::Node& FramedBoard(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    ui::Image& frame = prefab::Image(parent, std::move(name), style::kFrame);
    prefab::Place(frame, position, size);
    frame.SetCornerRadius(style::kBoardRadius);
    ui::Image& board = prefab::Image(frame.GetNode(), "Board", style::kBoard);
    prefab::Place(board, {0, 0}, {size.x - 2 * style::kFrameWidth, size.y - 2 * style::kFrameWidth});
    // The inner radius is smaller by the frame's width, so both corners share a centre and the
    // frame keeps an even width around them.
    board.SetCornerRadius(style::kBoardRadius - style::kFrameWidth);
    return frame.GetNode();
}

engine::Color ZoneColor(int zone) {
    static constexpr std::array<engine::Color, 4> kZones{
        engine::Color::Rgba8(30, 140, 84),  // green
        engine::Color::Rgba8(36, 104, 196), // blue
        engine::Color::Rgba8(128, 58, 170), // purple
        engine::Color::Rgba8(188, 52, 56),  // red
    };
    // Negative zones take the first colour, and zones past the fourth start over: zone 5 gets the
    // blue of zone 1.
    return kZones[static_cast<std::size_t>(zone < 0 ? 0 : zone) % kZones.size()];
}

} // namespace lobby::tablelook
