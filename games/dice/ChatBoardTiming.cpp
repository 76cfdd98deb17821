/*
 * Reverses the window's boards and reports the wait before hiding.
 */
#include "games/dice/ChatBoardTiming.h"

#include "platform/tween/TweenAnimation.h"

namespace games::dice {

float PlayBoardsBackwards(tween::TweenAnimation* mainBoard, tween::TweenAnimation* chatBoard, bool& chatOpen) {
    if (mainBoard) {
        mainBoard->PlayBackwards();
    }
    if (chatBoard && chatOpen) {
        chatBoard->PlayBackwards();
        chatOpen = false;
    }
    // The chat board's time counts even when it was already closed: chat 0.3 and main 0.5 give
    // 0.3.
    if (chatBoard) {
        return chatBoard->Duration();
    }
    return mainBoard ? mainBoard->Duration() : 0;
}

} // namespace games::dice
