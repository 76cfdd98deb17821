#pragma once

#include "games/GamePopupTemplates.h"
#include "platform/store/Settings.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/support/Frame.h"

#include <gtest/gtest.h>

#include <string>

namespace dicetest {

// A game's floating window as the popup manager makes, opens and closes it, on `Base` (a fixture with the
// scripted server): the games' popups registered, the sound started, the settings in memory. `board` is the
// path of the window's board, which holds its close button.
template <class Base> class GameWindowFixture : public Base {
protected:
    explicit GameWindowFixture(const char* board) : board_(board) {
        store::Settings::Open(":memory:");
        shell::PopupTemplates::Clear();
        shell::RegisterSoundNewManagerTemplate();
        shell::RegisterPopupManagerTemplate();
        games::RegisterPopups();
        shell::SoundNewManager::Instance()->Init();
        shell::PopupManager::Instance()->Init();
    }
    ~GameWindowFixture() override { shell::PopupTemplates::Clear(); }

    shell::PopupManager& Popups() { return *shell::PopupManager::Instance(); }

    // Closes the window through its close button and waits for its close to end.
    void CloseWindow() {
        this->driver.Click(std::string(board_) + "/ButtonClose");
        this->driver.Advance(1.0);
    }

    // A push, then everything before it handled.
    void Push(const testsupport::Frame& frame) {
        this->server.Push(frame);
        ASSERT_TRUE(this->Sync());
    }

private:
    const char* board_;
};

} // namespace dicetest
