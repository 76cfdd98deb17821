/*
 * Lays out the window's root, game board and felt, then the chat beside them. BuildDiceBoard also
 * hands the chat object the board and its home position, which DiceChatBoard::Arrange uses later.
 */
#include "games/dice/DiceWindowFrame.h"

#include "games/dice/DiceChatBoard.h"
#include "games/mini/frame/FloatingMiniGamePopup.h"
#include "games/mini/frame/UIDrag.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "shell/ui/PopupBoard.h"
#include "shell/ui/PrefabBuilders.h"

namespace games::dice {

engine::Node& BuildDiceBoard(engine::Node& root, mini::FloatingMiniGamePopup& window, DiceChatBoard& chat,
                             const DiceWindowFrame& frame) {
    engine::Node& board =
        shell::prefab::PopupWindow(root, window, {frame.type, frame.title, frame.boardSize, /*fullScreen=*/false});
    // The root takes the width of the pair. A board 900 wide gives a root of 1360, the board
    // centred at -230 and the chat at 460, so the board ends at 220 and the chat begins at 240.
    shell::prefab::Place(root, {0, 0}, {frame.Width(), frame.boardSize.y});
    board.Rect().SetAnchoredPosition({frame.BoardHomeX(), 0});
    chat.board = board;
    chat.boardHomeX = frame.BoardHomeX();
    window.drag = root.AddComponent<mini::TOVIUIDrag>();

    ui::Image& felt = shell::prefab::Image(board, "Felt", frame.felt);
    // Insets of 6 at the sides and bottom and 124 at the top: a board 700 high leaves 570 for the
    // felt.
    shell::prefab::Stretch(felt).SetOffsetMin({6, 6}).SetOffsetMax({-6, -124});
    felt.SetCornerRadius(24);
    felt.SetRaycastTarget(false);
    felt.GetNode().SetSiblingIndex(1); // above the board's panel, below its title and close button
    return board;
}

void BuildDiceChat(engine::Node& root, DiceChatBoard& chat, const DiceWindowFrame& frame, int panelType) {
    chat.Build(root, panelType, {frame.ChatX(), 0}, {DiceWindowFrame::kChatWidth, frame.boardSize.y},
               DiceWindowFrame::kChatSeconds);
}

} // namespace games::dice
