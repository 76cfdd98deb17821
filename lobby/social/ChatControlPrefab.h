#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace lobby {

class ChatControl;

// Fills `board` (a window's chat board, placed and sized by the window) with the game chat panel in the popups'
// look: a gold-framed navy panel, the title, the lines and, under them, the input with its send button. The
// ChatControl goes on `board` itself; the window slides the board and calls Show and CleanChatData.
//
//     engine::Node& chatBoard = window.CreateChild("ChatBoard");
//     shell::prefab::Place(chatBoard, {820, 0}, {520, 680});
//     window.chat = lobby::BuildChatControl(chatBoard, 0);
ChatControl& BuildChatControl(engine::Node& board, std::int32_t panelType);

} // namespace lobby
