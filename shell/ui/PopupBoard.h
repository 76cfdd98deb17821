#pragma once

#include "platform/engine/Math.h"
#include "shell/ui/PopupType.h"

#include <string>

namespace engine {
class Node;
}
namespace tween {
class TweenAnimation;
}
namespace ui {
class Button;
class Text;
} // namespace ui

namespace shell {
class BoardPopup;
}

// Builders of the parts every popup window is made of, in the popups' shared look (PopupStyle.h).
namespace shell::prefab {

struct PopupWindowLayout {
    PopupType type = PopupType::None;
    std::string title;
    engine::Vec2 boardSize;
    // Full-screen popups cover the screen with a shade; the others (the floating mini-game windows) are just
    // their board.
    bool fullScreen = true;
};

// Lays out a popup's own object as the popup manager expects it: the popup carries its type, its `Container`
// is its own object, it fills the screen or stands at its centre, and its board (with the board tween, the
// title and a close button that closes the popup) is the returned node.
engine::Node& PopupWindow(engine::Node& root, BoardPopup& popup, const PopupWindowLayout& layout);

// A full-screen shade that darkens what lies behind the popup and catches the touches meant for it.
engine::Node& Dim(engine::Node& popup);
// The popup's board, `size` big at the centre: a gold frame round a navy panel, with the board tween on it
// (scale from a little smaller, springing into place). The board's own children go on the returned node.
engine::Node& Board(engine::Node& popup, engine::Vec2 size, const std::string& name = "Board");
// The tween that Board put on the board.
tween::TweenAnimation& BoardTween(engine::Node& board);
// The board's title in gold along its top edge, over a thin gold line.
ui::Text& BoardTitle(engine::Node& board, std::string text);
// A round red "ButtonClose" at the board's upper right corner.
ui::Button& BoardCloseButton(engine::Node& board);
// A capsule button of the popups' size in green (`goOn`) or red.
ui::Button& BoardButton(engine::Node& parent, std::string name, std::string label, bool goOn, engine::Vec2 position);

} // namespace shell::prefab
