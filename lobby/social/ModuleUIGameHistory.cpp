/*
 * Starts the match list after the base popup has opened and ends it before the base finishes
 * closing; without a controller only the base steps run.
 */
#include "lobby/social/ModuleUIGameHistory.h"

#include "lobby/social/ProfileHistoryController.h"

namespace lobby {

void ModuleUIGameHistory::Open(const shell::BoxedValues& args) {
    BoardPopup::Open(args);
    if (historyController) {
        historyController->Init();
    }
}

void ModuleUIGameHistory::AfterClose() {
    if (historyController) {
        historyController->ProcessClose();
    }
    BoardPopup::AfterClose();
}

} // namespace lobby
