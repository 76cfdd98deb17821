#pragma once

namespace tween {
class TweenAnimation;
}

namespace games::dice {

// The close of a dice window with a chat board beside its main board: both boards run back (the chat board
// only when it is shown, `chatOpen` then turning false) and the window waits for the chat board's tween, or
// for the main board's when it has no chat board. Returns those seconds.
float PlayBoardsBackwards(tween::TweenAnimation* mainBoard, tween::TweenAnimation* chatBoard, bool& chatOpen);

} // namespace games::dice
