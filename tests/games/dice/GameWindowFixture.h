#pragma once

#include "core/net/CommandCodes.h"
#include "games/GamePopupTemplates.h"
#include "platform/store/Settings.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"
#include "shell/ui/PopupManagerTemplate.h"
#include "shell/ui/PopupTemplates.h"
#include "tests/support/Frame.h"
#include "tests/support/FrameReader.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dicetest {

// The commands the client sent whose names begin with `prefix` ("TAIXIU."), in order: one game's, without the
// chat's and the other games'.
inline std::vector<std::string> CommandsStartingWith(const testsupport::ScriptedServer& server,
                                                     std::string_view prefix) {
    std::vector<std::string> names;
    for (auto& bytes : server.Received()) {
        testsupport::FrameReader reader(bytes);
        std::string name = core::CommandCodes::Instance().NameOf(reader.Code());
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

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

    // Waits until the client has sent `count` commands beginning with `prefix` and what came back for them has
    // been handled.
    bool UntilSent(std::string_view prefix, std::size_t count) {
        return this->Until([&] { return CommandsStartingWith(this->server, prefix).size() >= count; }) && this->Sync();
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
