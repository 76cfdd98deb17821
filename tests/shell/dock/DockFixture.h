#pragma once

#include "platform/ui/Text.h"
#include "shell/dock/MiniGameControl.h"
#include "shell/dock/MiniGameDockPrefab.h"
#include "tests/shell/overlay/OverlayFixture.h"

#include <cstdint>
#include <string>

namespace docktest {

using overlaytest::Code;
using overlaytest::Frame;

inline constexpr const char* kDock = "LoadingControl/MiniContain";
inline constexpr const char* kButton = "LoadingControl/MiniContain/MiniGameButton";
inline constexpr const char* kCount = "LoadingControl/MiniContain/MiniGameButton/PanelCountDown/TxtCountDown";
inline constexpr const char* kCount2 =
    "LoadingControl/MiniContain/GamesPanel/Games/ButtonTaiXiu/PanelCountDown2/TxtCountDown2";
inline constexpr const char* kRing = "LoadingControl/MiniContain/MiniGameButton/TimeSpinFX";
inline constexpr const char* kPanel = "LoadingControl/MiniContain/GamesPanel";

// The overlay with the real dock, on the scripted server when a test connects first.
class DockFixture : public overlaytest::OverlayFixture {
protected:
    DockFixture() { shell::RegisterMiniGameDock(); }

    shell::MiniGameControl& Dock() { return driver.Component<shell::MiniGameControl>(kDock); }

    // A signed-in client whose server answers every "TAIXIU.ENTER" with a phase and its seconds, then the
    // overlay's first frame, which starts the dock.
    shell::MiniGameControl& FollowOnServer(const std::string& phase = "waitTurn", int seconds = 0) {
        server.Always(Code("TAIXIU.ENTER")).Reply([phase, seconds](Frame& f) { EnterReply(f, phase, seconds); });
        Connect();
        LoadOverlay();
        EXPECT_TRUE(Until([&] { return Sent("TAIXIU.ENTER").size() == 1; }));
        EXPECT_TRUE(Sync());
        return Dock();
    }

    // The whole reply the Tài Xỉu game sends to an entry; the dock reads only the phase and its seconds.
    static void EnterReply(Frame& f, const std::string& phase, int seconds) {
        f.Unicode(phase).Byte(seconds).Int(3).Int(5).Long(1000).Long(2000).Long(0).Long(0);
        f.Byte(3).Byte(0).Byte(1).Byte(1).Int(1234);
    }

    // A push of a phase: the leading byte, then the seconds (and the match number of a start).
    void PushPhase(const char* command, int seconds) {
        Frame push(Code(command));
        push.Byte(0).Byte(seconds);
        if (std::string(command) == "TAIXIU.START") {
            push.Int(77);
        }
        server.Push(push);
        ASSERT_TRUE(Sync());
    }

    void PushResult(int side) {
        server.Push(Frame(Code("TAIXIU.SHOW_RESULT")).Byte(0).Byte(2).Byte(5).Byte(6).Byte(side).Int(15));
        ASSERT_TRUE(Sync());
    }

    engine::Color CountColor() { return driver.Component<ui::Text>(kCount).Color(); }
};

} // namespace docktest
