#pragma once

#include <cstdint>

namespace core {
class IncomingMessage;
}

namespace games::dice {

// The phase pushes Tài Xỉu and Bầu Cua share: a byte the windows do not use, then the phase's seconds as a byte
// ("TAIXIU.PREPARE", "TAIXIU.SELL_GATE", "BAUCUA.PREPARE", "BAUCUA.COMPLETED").
int ReadPhaseSeconds(core::IncomingMessage& push);

// "TAIXIU.START" and "BAUCUA.START": the phase's seconds as above, then the new match's number.
struct StartPush {
    int seconds = 0;
    std::int32_t matchNumber = 0;
};
StartPush ReadStart(core::IncomingMessage& push);

} // namespace games::dice
