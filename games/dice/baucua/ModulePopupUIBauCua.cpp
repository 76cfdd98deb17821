#include "games/dice/baucua/ModulePopupUIBauCua.h"

#include "games/dice/ChatBoardTiming.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/ui/UiSound.h"

namespace games::dice {

void ModulePopupUIBauCua::Open(const shell::BoxedValues& /*args*/) {
    ShowWithBoard(boardAnim.Get());
    AttachDrag(true);
}

void ModulePopupUIBauCua::Close() {
    shell::PlayUiSound(shell::SoundType::ClickButton);
    AttachDrag(false);
    float seconds = PlayBoardsBackwards(boardAnim.Get(), chatBoard.Get(), chatOpen) + kHideAfterChatSeconds;
    CloseWithBoard(nullptr, {}, seconds);
}

} // namespace games::dice
