#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "shell/dock/TaiXiuTime.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class IncomingMessage;
}

namespace games::dice {

// The round controller of the Tài Xỉu window, on the window's own object. While the window is open it follows
// the game in the dock's place: Show first makes the dock leave, then enters the game and subscribes its pushes;
// hiding the window's object leaves the game and drops them; Close then hands the game back to the dock. The
// server keeps one handler per push, so the two never follow at the same time. Main thread.
class TXControl : public engine::Component {
public:
    // The phase count's colours: white, yellow, red.
    static constexpr std::array<engine::Color, 3> colorTextTime = shell::kTaiXiuTimeColors;
    // The pushes of a round, in the order they are subscribed.
    static constexpr std::string_view kRoundPushes[] = {"TAIXIU.UPDATE_POT",  "TAIXIU.PREPARE", "TAIXIU.START",
                                                        "TAIXIU.SELL_GATE",   "TAIXIU.REFUND",  "TAIXIU.SHOW_RESULT",
                                                        "TAIXIU.DIVIDE_CHIP", "TAIXIU.GAMEOVER"};

    // The pushes this controller subscribed when it last entered the game.
    std::vector<std::string> handlerCommands;

    // Whether the controller is in the game: from SendEnter until DelHandlers.
    bool InGame() const { return inGame_; }

    // The window opens: the dock leaves the game, then this controller enters it.
    void Show();
    // The window has closed (its object hidden, so the game is left): the dock follows the game again.
    void Close();

    // Sends "TAIXIU.ENTER" with LoadData as its reply, then subscribes the round's pushes.
    void SendEnter();
    void RegHandler();
    // Leaves the game: "TAIXIU.EXIT" and the subscriptions removed; nothing without a client, and nothing when
    // the controller is not in the game, so it never takes away pushes the dock holds.
    void DelHandlers();

protected:
    void OnDisable() override;

private:
    // The entry's reply; the round's state is read from it.
    void LoadData(core::IncomingMessage& reply);
    void OnRoundPush(std::string_view command, core::IncomingMessage& push);

    bool inGame_ = false;
};

} // namespace games::dice
