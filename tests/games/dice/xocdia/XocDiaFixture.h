#pragma once

#include "core/session/SessionState.h"
#include "games/dice/xocdia/XocDiaControler.h"
#include "games/dice/xocdia/XocDiaScene.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/scenes/SceneManager.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/support/CardTableFrames.h"
#include "tools/loopback/XocDiaFrames.h"

#include <functional>
#include <string>
#include <vector>

namespace xocdiatest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;
namespace cardtable = testsupport::cardtable;
namespace xocdia = loopback::xocdia;

inline constexpr int kShake = 2;
inline constexpr int kBet = 3;
inline constexpr int kSellGate = 4;
inline constexpr int kBuyGate = 5;

inline cardtable::Player Seated(int seat, std::string name, std::int64_t gold = 100000, int owner = 0) {
    cardtable::Player player;
    player.seat = seat;
    player.id = 1000 + seat;
    player.nickName = std::move(name);
    player.gold = gold;
    player.owner = owner;
    return player;
}

// The Xóc Đĩa table scene on the scripted server, with the overlay and the table list to return to.
class XocDiaFixture : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kRoot = "XocDia";

    XocDiaFixture() {
        games::dice::xocdia::RegisterXocDiaScene();
        lobby::RegisterTableListScene();
        core::SessionState::UserName = "an";
        core::SessionState::CurrentGameCode = "xocdia";
        core::SessionState::CurrentBet = "1000";
    }

    // The own player "an" at server seat `mySeat`, the dealer "cai" at server seat `dealerSeat`, and `others`.
    static cardtable::TableData Table(int mySeat, int dealerSeat, std::vector<cardtable::Player> others = {}) {
        cardtable::TableData table;
        table.states = xocdia::XocDiaStates();
        table.mySeat = mySeat;
        if (mySeat >= 0) {
            table.players.push_back(Seated(mySeat, "an", 100000, mySeat == dealerSeat ? 1 : 0));
        }
        if (dealerSeat != mySeat) {
            table.players.push_back(Seated(dealerSeat, "cai", 500000, 1));
        }
        for (cardtable::Player& other : others) {
            table.players.push_back(std::move(other));
        }
        return table;
    }

    // Connects, answers GET_TABLE_DATA_EX, loads the scene and waits for the table data.
    games::dice::xocdia::XocDiaControler& Enter(const cardtable::TableData& table, const xocdia::Board& board = {}) {
        Connect();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table, board](Frame& f) {
            xocdia::WriteTableData(f, table, board);
        });
        driver.LoadScene(kRoot);
        driver.Frames(1);
        EXPECT_TRUE(Until([&] { return Controller().players.has_value(); }));
        EXPECT_TRUE(Sync());
        return Controller();
    }

    games::dice::xocdia::XocDiaControler& Controller() {
        return driver.Component<games::dice::xocdia::XocDiaControler>(kRoot);
    }

    void Push(const char* command, const std::function<void(Frame&)>& write = {}) {
        Frame frame(Code(command));
        if (write) {
            write(frame);
        }
        server.Push(frame);
        ASSERT_TRUE(Sync());
    }
    void PushTurn(int seat, int seconds) {
        Push("SET_TURN", [&](Frame& f) { cardtable::WriteTurn(f, seat, seconds, 0); });
    }
    void PushState(int id) {
        Push("ENTER_STATE", [&](Frame& f) { f.Byte(id); });
    }
    void PushStartMatch(const xocdia::Board& board = {}) {
        Push("START_MATCH", [&](Frame& f) { xocdia::WriteStartMatch(f, board); });
    }

    static std::string Seat(int view, const char* child) {
        return std::string(kRoot) + "/Seats/Seat" + std::to_string(view) + "/" + child;
    }
    static std::string Gate(int gate, const char* child) {
        return std::string(kRoot) + "/Board/Gate" + std::to_string(gate) + "/" + child;
    }
    static std::string GateButton(int gate) { return std::string(kRoot) + "/Board/Gate" + std::to_string(gate); }
    static std::string Button(const char* name) { return std::string(kRoot) + "/StateButtons/" + name; }
    std::string Status() { return driver.Text(std::string(kRoot) + "/Status/Text"); }
    std::string Nick(int view) { return driver.Text(Seat(view, "Info/Nick")); }

    // The chips lying on the board, by their faces.
    std::vector<std::string> ChipFaces() {
        std::vector<std::string> faces;
        engine::Node& board = driver.Get(std::string(kRoot) + "/Board");
        for (std::size_t i = 0; i < board.ChildCount(); ++i) {
            engine::Node* child = board.Child(i);
            if (child->Name() == "Chip" && !child->PendingDestroy()) {
                faces.push_back(child->Get<ui::Image>().SpriteName());
            }
        }
        return faces;
    }

    size_t Leaves() { return Sent("ENTER_PARENT_PLACE").size(); }
    bool ArrivedInTableList() {
        return Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; });
    }
};

} // namespace xocdiatest
