#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace engine {
class Component;
class Node;
} // namespace engine
namespace lobby {
class ChatControl;
}
namespace tween {
class TweenAnimation;
}

namespace games::dice {

// The game chat that slides in beside a dice window's board. Chat is not for the card-game area: there the
// board hides the chat and stands alone in the middle, and the chat button only says why. The window calls
// these from its opening, its chat button and its close; the delayed steps run as delayed calls of `host`,
// the window's popup component.
class DiceChatBoard {
public:
    static constexpr std::string_view kCardGameChatToast = "Không thể mở chat khi đang chơi game bài";
    static constexpr float kToastSeconds = 2.5f;
    // In the card-game area the board moves to the middle this fast once it has come in.
    static constexpr float kCenterSeconds = 0.1f;

    engine::Ref<engine::Node> chatPanel; // the chat board's own object
    engine::Ref<tween::TweenAnimation> chatBoardAnim;
    engine::Ref<lobby::ChatControl> chatControl;
    // The game board, and where it stands beside the chat.
    engine::Ref<engine::Node> board;
    float boardHomeX = 0;
    bool chatOpen = true;

    // Makes the chat board under the window's root: centred on `centre`, `size` big, holding the game chat panel
    // of `panelType`; it unfolds from its left edge over `seconds`.
    void Build(engine::Node& root, int panelType, engine::Vec2 centre, engine::Vec2 size, float seconds);
    // The window opens; its board comes in over `boardSeconds`.
    void Arrange(engine::Component& host, float boardSeconds);
    // The chat button.
    void OnClickChat(engine::Component& host);
    // The window closes: a shown chat is cleared and runs back with the board. Returns how long the window
    // waits before it hides: the chat board's tween, or the board's when there is no chat board.
    float CloseWithWindow(engine::Component& host, tween::TweenAnimation* boardAnim);

private:
    void ShowChat(engine::Component& host);
    void HideChat(engine::Component& host);
};

} // namespace games::dice
