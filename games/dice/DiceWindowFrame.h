#pragma once

#include "platform/engine/Math.h"
#include "shell/ui/PopupType.h"

#include <string>

namespace engine {
class Node;
}
namespace games::mini {
class FloatingMiniGamePopup;
}

namespace games::dice {

class DiceChatBoard;

// The frame the dice windows share: the game board on the left and the chat board beside it on the right, the
// pair centred, and the board's felt between its panel and its title.
struct DiceWindowFrame {
    static constexpr float kChatWidth = 440;
    static constexpr float kGap = 20;
    static constexpr float kChatSeconds = 0.3f;

    shell::PopupType type = shell::PopupType::None;
    std::string title;
    engine::Vec2 boardSize;
    engine::Color felt;

    constexpr float Width() const { return boardSize.x + kGap + kChatWidth; }
    constexpr float BoardHomeX() const { return -(Width() - boardSize.x) / 2; }
    constexpr float ChatX() const { return Width() / 2 - kChatWidth / 2; }
};

// Lays the window's own object out as the frame says, with the window's drag handle; returns the board, on which
// the game's parts are built next.
engine::Node& BuildDiceBoard(engine::Node& root, mini::FloatingMiniGamePopup& window, DiceChatBoard& chat,
                             const DiceWindowFrame& frame);
// Then the chat board beside it, holding the game chat panel of `panelType`.
void BuildDiceChat(engine::Node& root, DiceChatBoard& chat, const DiceWindowFrame& frame, int panelType);

} // namespace games::dice
