#include "shell/ui/MainMenuUGUIBase.h"

#include <utility>

namespace shell {

WindowType MainMenuUGUIBase::originPanelType() const {
    return originPanelTypes.empty() ? WindowType::None : originPanelTypes.back();
}

void MainMenuUGUIBase::SetOriginPanelType(WindowType type) {
    if (type == WindowType::None) {
        RemoveParent();
    } else {
        originPanelTypes.push_back(type);
    }
}

void MainMenuUGUIBase::RemoveParent() {
    if (!originPanelTypes.empty()) {
        originPanelTypes.pop_back();
    }
}

void MainMenuUGUIBase::AddCallBack(Action action) {
    listActionCallBackOpenParentAgain.push_back(std::move(action));
}

void MainMenuUGUIBase::CallActionOpenParentAgain() {
    if (listActionCallBackOpenParentAgain.empty()) {
        return;
    }
    // Taken off before it runs: the action may open or close panels and so add to this very list.
    Action action = std::move(listActionCallBackOpenParentAgain.back());
    listActionCallBackOpenParentAgain.pop_back();
    if (action) {
        action();
    }
}

void MainMenuUGUIBase::OpenPanelParent(const BoxedValues& /*args*/) {
    RemoveParent();
}

} // namespace shell
