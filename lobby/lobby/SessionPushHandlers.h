#pragma once

#include "platform/engine/Ref.h"

namespace core {
class GameClient;
class IncomingMessage;
} // namespace core

namespace engine {
class Component;
}

namespace lobby {

// The pushes the server sends at any moment of a session: balances, notices, invitations, chat lines and pots.
// The lobby registers these handlers on its first frames; they stay with the connection for the rest of the
// session, in every scene, and a later lobby visit replaces them under the same commands. Each hands its push
// to the open screens through the session's events, or acts at once. A push that comes while there is no
// overlay is dropped. Main thread.
class SessionPushHandlers {
public:
    SessionPushHandlers() = delete;

    // "MINIGAME.POT_CHANGED".
    static void RegisterPotHandler(core::GameClient& client);
    // "BALANCE_CHANGED", "GAME.EXIT", "NOTIFY_ALL", "ALERT" and "INVITE", in that order. The lobby that registers
    // them is the sender of the invitations' UI event while it lives.
    static void RegisterHandlers(core::GameClient& client, engine::Component& lobby);
    static void RegisterBroadcastHandler(core::GameClient& client);
    static void RegisterChatHandler(core::GameClient& client);

    // The handlers themselves, each taking the push with its body unread.
    static void OnBalanceChanged(core::IncomingMessage& push);
    static void OnGameExit(core::IncomingMessage& push);
    static void OnNotifyAll(core::IncomingMessage& push);
    static void OnAlert(core::IncomingMessage& push);
    static void OnInvite(core::IncomingMessage& push, engine::Component* sender);
    static void OnBroadcast(core::IncomingMessage& push);
    static void OnChatMessage(core::IncomingMessage& push);
    static void OnMiniGamePotChanged(core::IncomingMessage& push);
};

} // namespace lobby
