#pragma once

#include "platform/engine/Ref.h"
#include "shell/ui/BoardPopup.h"

namespace lobby {

class ProfileHistoryController;

// The match-history popup (PopupType GameHistory), opened from the own profile; its list is the
// ProfileHistoryController on the same object, set when the popup is built.
class ModuleUIGameHistory : public shell::BoardPopup {
public:
    engine::Ref<ProfileHistoryController> historyController;

    // Arguments are not read.
    void Open(const shell::BoxedValues& args) override;

protected:
    // The list let go of its rows and its day before the popup hides.
    void AfterClose() override;
};

} // namespace lobby
