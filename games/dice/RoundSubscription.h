#pragma once

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace games::dice {

// A dice window's hold on its game: entering it, the round's pushes subscribed for the window's controller, and
// leaving it again. The connection keeps one handler per push and the dock follows Tài Xỉu with the same pushes,
// so a hold removes only what it subscribed, and only while it is in the game.
class RoundSubscription {
public:
    template <class Owner> using PushHandler = void (Owner::*)(core::IncomingMessage&);

    // The commands that enter and leave the game, such as "TAIXIU.ENTER" and "TAIXIU.EXIT"; `subscribed` is the
    // owner's list of the pushes subscribed since the last Enter, in their order.
    RoundSubscription(std::string_view enterCommand, std::string_view exitCommand, std::vector<std::string>& subscribed)
        : enterCommand_(enterCommand), exitCommand_(exitCommand), commands_(subscribed) {}

    // From Enter until Leave.
    bool InGame() const { return inGame_; }

    // Enters the game: sends the enter command, whose reply `onEntered` gets while `owner` lives. Without a
    // client nothing goes out, yet the hold counts as in the game, as the window does.
    void Enter(const engine::Object& owner, core::MessageHandler onEntered);

    // Subscribes each push to the owner's handler at the same place; a push reaches it only while `shown` says
    // the window lives. The pushes are noted even without a client.
    template <class Owner, std::size_t N>
    void Subscribe(Owner& owner, const std::string_view (&pushes)[N], const PushHandler<Owner> (&handlers)[N],
                   bool (*shown)()) {
        core::GameClient* client = core::NetworkHub::Client();
        for (std::size_t i = 0; i < N; ++i) {
            commands_.emplace_back(pushes[i]);
            if (client) {
                client->AddHandler(core::CommandName(pushes[i]), owner,
                                   [&owner, handler = handlers[i], shown](core::IncomingMessage& push) {
                                       if (shown()) {
                                           (owner.*handler)(push);
                                       }
                                   });
            }
        }
    }

    // Leaves the game: the exit command sent and the subscriptions removed. Nothing when not in the game, so the
    // pushes another follower holds stay; nothing goes out without a client.
    void Leave();

private:
    std::string enterCommand_;
    std::string exitCommand_;
    std::vector<std::string>& commands_;
    bool inGame_ = false;
};

} // namespace games::dice
