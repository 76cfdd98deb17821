#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace games::dice {

class TXControl;

// The Tài Xỉu window as the popup manager makes it: the board with both gates, the plate with the phase's count,
// the dice and the lid, the strip of recent results, the keypads and the panels it opens, and the chat board
// beside it.
std::unique_ptr<engine::Node> BuildTaiXiuWindow();
// The session charts' popup.
std::unique_ptr<engine::Node> BuildTaixiuTrackingPopup();

namespace taixiuprefab {
// Parts of the window, built on its board.
void BuildKeypads(engine::Node& board, TXControl& tx);
void BuildHelpPanel(engine::Node& board, TXControl& tx);
void BuildMatchInfoPanel(engine::Node& board, TXControl& tx);
void BuildHistoryPanel(engine::Node& board, TXControl& tx);
} // namespace taixiuprefab

} // namespace games::dice
