#pragma once

#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardScene.h"
#include "tests/games/cards/CardTableFixture.h"

#include <string>

namespace boardtest {

using cardtabletest::Code;
using cardtabletest::Frame;
using cardtabletest::FrameReader;
using cardtabletest::Seated;
namespace cardtable = testsupport::cardtable;

struct BoardTable {
    using Controller = cards::tienlenboard::BoardManager;
    static constexpr const char* kRoot = "TLMNBoard";
    static constexpr const char* kGameCode = "1";
    static void RegisterScene() { cards::tienlenboard::RegisterBoardScene(); }
};

// The second board's scene on the scripted server, entered from the table list at a bet of 25000 in client
// mode 0, which is the one asked for.
class BoardFixture : public cardtabletest::CardTableFixture<BoardTable> {
protected:
    BoardFixture() {
        core::SessionState::CurrentBet = "25000";
        core::SessionState::CurrentPlace = "TableList";
        core::SessionState::ClientMode = 0;
        core::SessionState::RequestedClientMode = 0;
    }

    cards::tienlenboard::BoardManager& Board() { return Controller(); }
};

} // namespace boardtest
