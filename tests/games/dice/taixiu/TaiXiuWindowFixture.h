#pragma once

#include "games/dice/taixiu/ModulePopupUITaiXiu.h"
#include "games/dice/taixiu/TXControl.h"
#include "tests/games/dice/GameWindowFixture.h"
#include "tests/shell/dock/DockFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace taixiutest {

using docktest::Code;
using docktest::Frame;

inline constexpr const char* kWindow = "PopupManager/TaiXiu";
inline constexpr const char* kBoard = "PopupManager/TaiXiu/Board";
inline constexpr const char* kTaiGate = "PopupManager/TaiXiu/Board/GateTai";
inline constexpr const char* kXiuGate = "PopupManager/TaiXiu/Board/GateXiu";
inline constexpr const char* kPlate = "PopupManager/TaiXiu/Board/Plate";
inline constexpr const char* kCaption = "PopupManager/TaiXiu/Board/Plate/Caption";
inline constexpr const char* kCountdown = "PopupManager/TaiXiu/Board/Plate/Countdown";
inline constexpr const char* kMessage = "PopupManager/TaiXiu/Board/Message";
inline constexpr const char* kKeyPadOne = "PopupManager/TaiXiu/Board/KeyPadOne";
inline constexpr const char* kKeyPadTwo = "PopupManager/TaiXiu/Board/KeyPadTwo";
inline constexpr const char* kStrip = "PopupManager/TaiXiu/Board/Strip";
inline constexpr const char* kBowl = "PopupManager/TaiXiu/Board/Plate/Bowl";

// The Tài Xỉu commands the client sent, by name, in order; the window's other requests (its chat's) left out.
inline std::vector<std::string> TaiXiuCommands(const testsupport::ScriptedServer& server) {
    return dicetest::CommandsStartingWith(server, "TAIXIU.");
}

// What "TAIXIU.ENTER" answers.
struct Entry {
    std::string phase = "bet";
    int seconds = 30;
    std::int32_t playersTai = 12;
    std::int32_t playersXiu = 9;
    std::int64_t potTai = 1250000;
    std::int64_t potXiu = 980000;
    std::int64_t ownTai = 0;
    std::int64_t ownXiu = 0;
    std::vector<int> results = {0, 1, 1, 0, 1};
    std::int32_t match = 1001;
};

// The reply to "TAIXIU.ENTER" that `entry` describes.
inline void WriteEntry(Frame& f, const Entry& entry) {
    f.Unicode(entry.phase).Byte(entry.seconds).Int(entry.playersTai).Int(entry.playersXiu);
    f.Long(entry.potTai).Long(entry.potXiu).Long(entry.ownTai).Long(entry.ownXiu);
    f.Byte(static_cast<int>(entry.results.size()));
    for (int result : entry.results) {
        f.Byte(result);
    }
    f.Int(entry.match);
}

// The Tài Xỉu window as the popup manager makes, opens and closes it, beside the overlay's dock, on the scripted
// server: the dock follows the game first; the window's own entry is answered with `entry`.
class TaiXiuWindowFixture : public dicetest::GameWindowFixture<docktest::DockFixture> {
protected:
    TaiXiuWindowFixture() : GameWindowFixture(kBoard) {}

    games::dice::ModulePopupUITaiXiu& Window() { return driver.Component<games::dice::ModulePopupUITaiXiu>(kWindow); }
    games::dice::TXControl& Controller() { return driver.Component<games::dice::TXControl>(kWindow); }

    // The dock follows the game; then the window opens and its entry is answered.
    games::dice::TXControl& OpenWindow(const Entry& entry = {}) {
        FollowOnServer();
        server.Expect(Code("TAIXIU.ENTER")).Reply([entry](Frame& f) { WriteEntry(f, entry); });
        Popups().ShowPopup(shell::PopupType::TaiXiu);
        EXPECT_TRUE(TaiXiuSent(3));
        return Controller();
    }

    // Waits until the client has sent `count` Tài Xỉu commands and what came back for them has been handled.
    bool TaiXiuSent(size_t count) { return UntilSent("TAIXIU.", count); }

    // The leading byte every Tài Xỉu push begins with, and its fields after it.
    static Frame RoundPush(const char* command) { return std::move(Frame(Code(command)).Byte(7)); }
    void PushStart(int seconds, std::int32_t match) { Push(RoundPush("TAIXIU.START").Byte(seconds).Int(match)); }
    void PushPrepare(int seconds) { Push(RoundPush("TAIXIU.PREPARE").Byte(seconds)); }
    void PushSellGate(int seconds) { Push(RoundPush("TAIXIU.SELL_GATE").Byte(seconds)); }
    void PushResult(int die1, int die2, int die3, int gate, std::int32_t seconds) {
        Push(RoundPush("TAIXIU.SHOW_RESULT").Byte(die1).Byte(die2).Byte(die3).Byte(gate).Int(seconds));
    }
    void PushGameOver(const std::vector<int>& results) {
        Frame push = RoundPush("TAIXIU.GAMEOVER");
        push.Byte(static_cast<int>(results.size()));
        for (int result : results) {
            push.Byte(result);
        }
        Push(push);
    }

    std::string Text(const std::string& path) { return driver.Text(path); }
    std::string Board(const std::string& part) { return std::string(kBoard) + "/" + part; }
    std::string Gate(int gate, const std::string& part) {
        return std::string(gate == 0 ? kTaiGate : kXiuGate) + "/" + part;
    }
    void Key(const char* keypad, const std::string& key) { driver.Click(std::string(keypad) + "/" + key); }
};

} // namespace taixiutest
