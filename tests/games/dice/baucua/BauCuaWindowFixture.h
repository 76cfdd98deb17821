#pragma once

#include "core/session/AlertPresenter.h"
#include "games/dice/baucua/BauCuaController.h"
#include "games/dice/baucua/ModulePopupUIBauCua.h"
#include "tests/games/dice/GameWindowFixture.h"
#include "tests/shell/overlay/OverlayFixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace baucuatest {

using overlaytest::Code;
using testsupport::Frame;
using testsupport::FrameReader;

inline constexpr const char* kWindow = "PopupManager/BauCua";
inline constexpr const char* kBoard = "PopupManager/BauCua/Board";

// The alerts the connection and the game asked for: the notification texts, in order.
class RecordedAlerts : public core::AlertPresenter {
public:
    RecordedAlerts() { core::NetworkHub::SetAlertPresenter(this); }
    ~RecordedAlerts() override { core::NetworkHub::SetAlertPresenter(nullptr); }
    RecordedAlerts(const RecordedAlerts&) = delete;
    RecordedAlerts& operator=(const RecordedAlerts&) = delete;

    bool PopupManagerExists() const override { return true; }
    void HideBusyOverlay() override {}
    void OpenChildNotification(const std::string& text) override { notices.push_back(text); }
    bool OverlayExists() const override { return true; }
    void ShowDisconnectPanel() override { notices.emplace_back("disconnect"); }

    std::vector<std::string> notices;
};

// What "BAUCUA.ENTER" answers.
struct Entry {
    std::string phase = "bet";
    int seconds = 30;
    std::vector<std::int64_t> totals = {1200000, 0, 54000, 0, 0, 7000};
    std::vector<std::int64_t> ownBets = {0, 0, 5000, 0, 0, 0};
    std::vector<std::string> strip = {"Bầu-Cá-Gà", "Tôm-Tôm-Hươu", "Cua-Cá-Bầu"};
    std::int32_t match = 5001;
};

// The Bầu Cua window as the popup manager makes, opens and closes it, on the scripted server.
class BauCuaWindowFixture : public dicetest::GameWindowFixture<overlaytest::OverlayFixture> {
protected:
    BauCuaWindowFixture() : GameWindowFixture(kBoard) { core::SessionState::Chip = 10000000; }

    static void WriteEntry(Frame& f, const Entry& entry) {
        f.Unicode(entry.phase).Byte(entry.seconds);
        for (int i = 0; i < 6; ++i) {
            f.Int(100 + i);
        }
        for (std::int64_t total : entry.totals) {
            f.Long(total);
        }
        for (std::int64_t own : entry.ownBets) {
            f.Long(own);
        }
        f.Byte(static_cast<int>(entry.strip.size()));
        for (const std::string& row : entry.strip) {
            f.Unicode(row);
        }
        f.Int(entry.match);
    }

    games::dice::ModulePopupUIBauCua& Window() { return driver.Component<games::dice::ModulePopupUIBauCua>(kWindow); }
    games::dice::BauCuaController& Game() { return driver.Component<games::dice::BauCuaController>(kWindow); }

    // Connects (once), opens the window and waits until its entry has been answered with `entry`.
    games::dice::BauCuaController& OpenWindow(const Entry& entry = {}) {
        if (!core::NetworkHub::Client()) {
            Connect();
        }
        const size_t before = BauCuaCommands().size();
        server.Expect(Code("BAUCUA.ENTER")).Reply([entry](Frame& f) { WriteEntry(f, entry); });
        Popups().ShowPopup(shell::PopupType::BauCua);
        EXPECT_TRUE(BauCuaSent(before + 1));
        return Game();
    }
    // The Bầu Cua commands the client sent, by name, in order; the chat's left out.
    std::vector<std::string> BauCuaCommands() const { return dicetest::CommandsStartingWith(server, "BAUCUA."); }
    // Waits until the client has sent `count` Bầu Cua commands and what came back for them has been handled.
    bool BauCuaSent(size_t count) { return UntilSent("BAUCUA.", count); }
    // The total and the amounts of every "BAUCUA.BET" sent.
    std::vector<std::pair<std::int32_t, std::string>> Bets() const {
        std::vector<std::pair<std::int32_t, std::string>> bets;
        for (FrameReader& reader : Sent("BAUCUA.BET")) {
            std::int32_t total = reader.Int();
            bets.emplace_back(total, reader.Unicode());
        }
        return bets;
    }

    // The leading byte every round push begins with, then its own fields.
    static Frame RoundPush(const char* command) { return std::move(Frame(Code(command)).Byte(9)); }
    void PushPrepare(int seconds) { Push(RoundPush("BAUCUA.PREPARE").Byte(seconds)); }
    void PushStart(int seconds, std::int32_t match) { Push(RoundPush("BAUCUA.START").Byte(seconds).Int(match)); }
    void PushCompleted(int seconds) { Push(RoundPush("BAUCUA.COMPLETED").Byte(seconds)); }
    void PushResult(const std::string& result) {
        Push(RoundPush("BAUCUA.SHOW_RESULT").Byte(1).Byte(2).Byte(3).Unicode(result));
    }
    void PushPayouts(const std::string& payouts) { Push(RoundPush("BAUCUA.DIVIDE_CHIP").Unicode(payouts)); }
    void PushGameOver() { Push(RoundPush("BAUCUA.GAMEOVER").Byte(1).Unicode("an")); }
    void PushPot(const std::vector<std::int64_t>& totals) {
        Frame push = RoundPush("BAUCUA.UPDATE_POT");
        for (int i = 0; i < 6; ++i) {
            push.Int(i);
        }
        for (std::int64_t total : totals) {
            push.Long(total);
        }
        Push(push);
    }

    static std::string Board(const std::string& part) { return std::string(kBoard) + "/" + part; }
    static std::string Cell(int cell, const std::string& part = "") {
        return Board("Cells/Cell" + std::to_string(cell)) + (part.empty() ? "" : "/" + part);
    }
    std::string OwnBet(int cell) const { return driver.Text(Cell(cell, "OwnPill/OwnBet")); }
    std::string Total(int cell) const { return driver.Text(Cell(cell, "TotalPill/Total")); }
    void ClickCell(int cell) { driver.Click(Cell(cell, "ButtonBet")); }
    void Confirm() { driver.Click(Board("ButtonAccept")); }
    bool NoticeShown() const { return driver.IsActive(Board("Notice")); }
    std::string Notice() const { return driver.Text(Board("Notice/Text")); }

    RecordedAlerts alerts;
};

} // namespace baucuatest
