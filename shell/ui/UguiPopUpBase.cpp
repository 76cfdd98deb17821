#include "shell/ui/UguiPopUpBase.h"

#include "platform/tween/TweenAnimation.h"

#include <string>
#include <utility>

namespace shell {

void UguiPopUpBase::DisableOnAwake() {
    ShowContainer(false);
}

void UguiPopUpBase::Close() {
    ShowContainer(false);
}

void UguiPopUpBase::Open(const BoxedValues& /*args*/) {
    ShowContainer(true);
}

void UguiPopUpBase::ShowContainer(bool shown) {
    if (engine::Node* container = Container.Get()) {
        container->SetActive(shown);
    }
}

bool UguiPopUpBase::IsShown() const {
    return GetNode().ActiveSelf();
}

void UguiPopUpBase::ShowWithBoard(tween::TweenAnimation* board) {
    GetNode().SetActive(true);
    if (board) {
        board->Restart();
    }
}

void UguiPopUpBase::CloseWithBoard(tween::TweenAnimation* board, std::function<void()> finish, float extraSeconds) {
    if (!finish) {
        finish = [this] { HideOwnObject(); };
    }
    float seconds = extraSeconds;
    if (board) {
        board->PlayBackwards();
        seconds += board->Duration();
    }
    // A delayed call rather than a routine: a popup hidden from outside meanwhile (the manager hiding all its
    // children) still finishes its close, so what the close gives back (a dock's handlers, the mini-game
    // button) is given back.
    Invoke(std::string(kCloseCall), seconds, std::move(finish));
}

void UguiPopUpBase::HideOwnObject() {
    GetNode().SetActive(false);
}

} // namespace shell
