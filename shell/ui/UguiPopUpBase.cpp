#include "shell/ui/UguiPopUpBase.h"

#include "platform/engine/Routine.h"
#include "platform/tween/TweenAnimation.h"

#include <utility>

namespace shell {
namespace {

engine::Routine WaitThen(float seconds, std::function<void()> finish) {
    co_await engine::Seconds{seconds};
    finish();
}

} // namespace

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
    if (!GetNode().IsLive()) {
        // Nothing to wait for on a popup that is not on screen: it ends at once.
        finish();
        return;
    }
    StartRoutine(WaitThen(seconds, std::move(finish)));
}

void UguiPopUpBase::HideOwnObject() {
    GetNode().SetActive(false);
}

} // namespace shell
