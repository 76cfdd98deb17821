/*
 * Gives the Xóc Đĩa tests a table on the scripted server and short names for what they look at. A
 * test builds the players with Table, passes the result to Enter, then drives the match with
 * pushes and reads the scene through the path helpers. Table and the pushes use server seats,
 * while the scene paths use view seats, which are counted from the own player.
 */
#pragma once

#include "games/dice/xocdia/XocDiaControler.h"
#include "games/dice/xocdia/XocDiaScene.h"
#include "platform/engine/Node.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/games/cards/CardTableFixture.h"
#include "tools/loopback/XocDiaFrames.h"

#include <string>
#include <utility>
#include <vector>

namespace xocdiatest {

using cardtabletest::Code;
using cardtabletest::Frame;
using cardtabletest::FrameReader;
using cardtabletest::kNotice;
using cardtabletest::Seated;
namespace cardtable = testsupport::cardtable;
namespace xocdia = loopback::xocdia;

// Values for PushState. Betting runs in kBet, the dealer may sell a gate in kSellGate, and the
// others may buy it in kBuyGate.
inline constexpr int kShake = 2;
inline constexpr int kBet = 3;
inline constexpr int kSellGate = 4;
inline constexpr int kBuyGate = 5;

// Tells the shared card table fixture which controller, scene root and game code to use, and how
// to register the scene.
struct XocDiaTable {
    using Controller = games::dice::xocdia::XocDiaControler;
    static constexpr const char* kRoot = "XocDia";
    static constexpr const char* kGameCode = "xocdia";
    static void RegisterScene() { games::dice::xocdia::RegisterXocDiaScene(); }
};

// The Xóc Đĩa table scene on the scripted server, with the overlay and the table list to return to.
class XocDiaFixture : public cardtabletest::CardTableFixture<XocDiaTable> {
protected:
    // The own player "an" at server seat `mySeat`, the dealer "cai" at server seat `dealerSeat`, and `others`.
    static cardtable::TableData Table(int mySeat, int dealerSeat, std::vector<cardtable::Player> others = {}) {
        cardtable::TableData table;
        table.states = xocdia::XocDiaStates();
        table.mySeat = mySeat;
        // A negative seat stands for someone who only watches, so the table gets no record for the
        // own player.
        if (mySeat >= 0) {
            // The last argument marks the dealer. When both seats are equal the own record carries
            // the mark and no "cai" is added, so Table(0, 0) yields "an" alone, as the dealer.
            table.players.push_back(Seated(mySeat, "an", 100000, mySeat == dealerSeat ? 1 : 0));
        }
        if (dealerSeat != mySeat) {
            table.players.push_back(Seated(dealerSeat, "cai", 500000, 1));
        }
        // `others` is the function's own copy, so its players can be moved out. They keep their
        // order, which matters when two of them compete for a free view seat.
        for (cardtable::Player& other : others) {
            table.players.push_back(std::move(other));
        }
        return table;
    }

    // Enters the table (see EnterWith), whose table data ends with `board`.
    games::dice::xocdia::XocDiaControler& Enter(const cardtable::TableData& table, const xocdia::Board& board = {}) {
        // The writer owns copies of both values, so it stays valid whenever it runs; the default
        // `board` is a temporary that ends with the calling statement.
        return EnterWith([table, board](Frame& f) { xocdia::WriteTableData(f, table, board); });
    }

    void PushStartMatch(const xocdia::Board& board = {}) {
        // This writer refers to `board` instead of copying it, so it has to run before the call
        // returns.
        Push("START_MATCH", [&](Frame& f) { xocdia::WriteStartMatch(f, board); });
    }

    // Gate(0, "Total") names the node Board/Gate0/Total under the scene's root.
    static std::string Gate(int gate, const char* child) {
        return Path("Board/Gate" + std::to_string(gate) + "/" + child);
    }
    // The gate's own node takes the click, so no child is named.
    static std::string GateButton(int gate) { return Path("Board/Gate" + std::to_string(gate)); }
    std::string Status() { return driver.Text(Path("Status/Text")); }
    // Takes a view seat: the dealer's name is at 3 whatever his server seat, unless the own player
    // is the dealer.
    std::string Nick(int view) { return driver.Text(Seat(view, "Info/Nick")); }

    // The chips lying on the board, by their faces.
    std::vector<std::string> ChipFaces() {
        std::vector<std::string> faces;
        engine::Node& board = driver.Get(Path("Board"));
        for (std::size_t i = 0; i < board.ChildCount(); ++i) {
            engine::Node* child = board.Child(i);
            // A destroyed node can still be among the children for a while; without the second
            // condition, chips already returned would be counted as lying on the board.
            if (child->Name() == "Chip" && !child->PendingDestroy()) {
                faces.push_back(child->Get<ui::Image>().SpriteName());
            }
        }
        return faces;
    }

    // Counts over the whole test so far, not since the last call.
    size_t Leaves() { return Sent("ENTER_PARENT_PLACE").size(); }
};

} // namespace xocdiatest
