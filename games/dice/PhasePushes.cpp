/*
 * Reads the pushes front to back; each read moves on, so the order, unused byte, seconds, match
 * number, must stay.
 */
#include "games/dice/PhasePushes.h"

#include "core/net/IncomingMessage.h"

namespace games::dice {

int ReadPhaseSeconds(core::IncomingMessage& push) {
    push.ReadByte(); // not used
    return push.ReadByte();
}

StartPush ReadStart(core::IncomingMessage& push) {
    StartPush start;
    start.seconds = ReadPhaseSeconds(push);
    start.matchNumber = push.ReadInt();
    return start;
}

} // namespace games::dice
