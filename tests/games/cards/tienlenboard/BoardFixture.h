#pragma once

#include "core/session/SessionState.h"
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardScene.h"
#include "lobby/tables/TableListScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/support/CardTableFrames.h"

#include <functional>
#include <string>
#include <vector>

namespace boardtest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;
namespace cardtable = testsupport::cardtable;

inline cardtable::Player Seated(int seat, std::string name, std::int64_t gold = 100000, int owner = 0) {
    cardtable::Player player;
    player.seat = seat;
    player.id = 1000 + seat;
    player.nickName = std::move(name);
    player.gold = gold;
    player.owner = owner;
    return player;
}

// The second board's scene on the scripted server, with the overlay and the scene loader.
class BoardFixture : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kRoot = "TLMNBoard";

    BoardFixture() {
        cards::tienlenboard::RegisterBoardScene();
        lobby::RegisterTableListScene();
        core::SessionState::UserName = "an";
        core::SessionState::CurrentGameCode = "1";
        core::SessionState::CurrentBet = "25000";
        core::SessionState::CurrentPlace = "TableList";
        core::SessionState::ClientMode = 0;
        core::SessionState::RequestedClientMode = 0;
    }

    // "an" at server seat `mySeat` (the owner) and three others round him, between matches.
    static cardtable::TableData FourPlayers(int mySeat = 0) {
        cardtable::TableData table;
        table.mySeat = mySeat;
        const char* names[] = {"an", "binh", "chi", "dung"};
        for (int seat = 0; seat < 4; ++seat) {
            const int sv = mySeat < 0 ? seat : (mySeat + seat) % 4;
            table.players.push_back(Seated(sv, names[seat], 100000 + 1000 * seat, seat == 0 ? 1 : 0));
        }
        return table;
    }

    // Connects, answers GET_TABLE_DATA_EX with the table, loads the scene and waits for the table data.
    cards::tienlenboard::BoardManager& Enter(const cardtable::TableData& table) {
        Connect();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table](Frame& f) { cardtable::WriteTableData(f, table); });
        driver.LoadScene(kRoot);
        driver.Frames(1);
        EXPECT_TRUE(Until([&] { return Board().players.has_value(); }));
        EXPECT_TRUE(Sync());
        return Board();
    }

    cards::tienlenboard::BoardManager& Board() { return driver.Component<cards::tienlenboard::BoardManager>(kRoot); }

    void Push(const char* command, const std::function<void(Frame&)>& write = {}) {
        Frame frame(Code(command));
        if (write) {
            write(frame);
        }
        server.Push(frame);
        ASSERT_TRUE(Sync());
    }
    void PushTurn(int seat, int seconds, int elapsed = 0) {
        Push("SET_TURN", [&](Frame& f) { cardtable::WriteTurn(f, seat, seconds, elapsed); });
    }

    static std::string Seat(int view, const char* child) {
        return std::string(kRoot) + "/Seats/Seat" + std::to_string(view) + "/" + child;
    }
    static std::string Path(const std::string& below) { return std::string(kRoot) + "/" + below; }

    float RingFill(int view) { return driver.Component<ui::Image>(Seat(view, "TimeLeap")).FillAmount(); }

    bool ArrivedInTableList() {
        return Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; });
    }
};

} // namespace boardtest
