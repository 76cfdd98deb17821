#pragma once

#include "lobby/tables/PlaceholderTableScenes.h"
#include "lobby/tables/TableList.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tablestest {

using overlaytest::Code;
using testsupport::Frame;
using testsupport::FrameReader;

using FrameList = std::vector<std::vector<std::uint8_t>>;

inline const std::string kCanvas = "Canvas";
inline const std::string kBets = "Canvas/TabList/betContainPos/";
inline const std::string kDialog = "(singleton) PopupManager/Notification/Board/";
inline const std::string kAlert = "(singleton) PopupManager/ChildNotification/Board/Content";

// A bet level of the server's list.
struct Bet {
    std::int32_t amount;
    bool enabled = true;
};

// One row of a zone's table list as the server sends it.
struct Row {
    int id;
    int bet;
    int seated;
    bool locked = false;
};

using RulePairs = std::vector<std::pair<std::string, std::string>>;

// A rule list as "CREATE_RULE" carries it after the bet index: the count (the number of pairs unless given), then
// the key and value pairs.
inline std::vector<std::uint8_t> Rules(const RulePairs& pairs, int count = -1) {
    Frame frame(0);
    frame.Byte(count < 0 ? static_cast<int>(pairs.size()) : count);
    for (const auto& [key, value] : pairs) {
        frame.Ascii(key).Unicode(value);
    }
    const std::vector<std::uint8_t>& bytes = frame.Bytes();
    return {bytes.begin() + 2, bytes.end()};
}
inline std::vector<std::uint8_t> SeatRules(const char* seats) {
    return Rules({{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", seats}});
}
inline std::vector<std::uint8_t> MaxBetRules(const char* step) {
    return Rules({{"formattedName", ""}, {"maxBet", step}, {"password", ""}});
}
inline std::vector<std::uint8_t> NameAndPasswordRules() {
    return Rules({{"formattedName", ""}, {"password", ""}});
}
// The whole "CREATE_RULE" frame of a bet index and its rules.
inline std::vector<std::uint8_t> CreateRuleFrame(int betIndex, const std::vector<std::uint8_t>& rules) {
    std::vector<std::uint8_t> frame = Frame(Code("CREATE_RULE")).Byte(betIndex).Bytes();
    frame.insert(frame.end(), rules.begin(), rules.end());
    return frame;
}

// The table list on the overlay, with a client signed in on the scripted loopback server, which answers the
// place moves and the overlay's path request as the real one does.
class TableListFixture : public overlaytest::OverlayFixture {
protected:
    TableListFixture() {
        lobby::RegisterTableListScene();
        lobby::RegisterPlaceholderTableScenes();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        core::SessionState::UserName = "khach_demo";
        core::SessionState::Chip = 1000000;
        sceneLog_ = driver.GetEngine().Scenes().sceneLoaded.Connect(
            [this](const std::string& name) { loadedScenes.push_back(name); });
    }

    // Scripts every place move and path request to be answered at once.
    void AnswerPlaceMoves() {
        server.Always(Code("GET_CURRENT_PATH")).Reply([](Frame& f) {
            f.Byte(0).Ascii("Lobby").Int(0).Long(0).Long(0).Long(0).Byte(0);
        });
        server.Always(Code("ENTER_CHILD_PLACE")).Reply();
        server.Always(Code("ENTER_SIBLING_PLACE")).Reply();
        server.Always(Code("ENTER_PARENT_PLACE")).NoAnswer();
    }

    static void WriteBets(Frame& f, const std::vector<Bet>& bets) {
        f.Byte(static_cast<int>(bets.size()));
        for (const Bet& bet : bets) {
            f.Int(bet.amount);
        }
        for (const Bet& bet : bets) {
            f.Int(bet.enabled ? 1 : 0);
        }
    }
    void AnswerBets(const std::vector<Bet>& bets) {
        server.Expect(Code("LIST_BET_AMT")).Reply([bets](Frame& f) { WriteBets(f, bets); });
    }
    void AnswerTables(const std::vector<Row>& rows) {
        server.Expect(Code("LIST_ZONE_TABLE")).Reply([rows](Frame& f) {
            f.Int(static_cast<std::int32_t>(rows.size()));
            for (const Row& row : rows) {
                f.Short(row.id).Unicode("Bàn " + std::to_string(row.id)).Byte(0).Byte(row.bet).Byte(row.seated);
                f.Byte(1).Byte(row.locked ? 1 : 0);
            }
        });
    }
    // A table's data: its text, one seated player, the rules, the two closing bytes.
    void AnswerTableData(const std::vector<std::pair<std::string, std::string>>& rules) {
        server.Expect(Code("GET_TABLE_DATA")).Reply([rules](Frame& f) {
            f.Ascii("x").Byte(1).Long(7).Ascii("an").Ascii("a").Short(1).Long(1).Long(2).Long(3).Byte(0);
            f.Byte(static_cast<int>(rules.size()));
            for (const auto& [key, value] : rules) {
                f.Ascii(key).Unicode(value);
            }
            f.Byte(0).Byte(0);
        });
    }

    // Opens the table list of a game as a player arrives at `place`, and waits for its bets when a bet list is
    // scripted.
    lobby::TableList& Open(const std::string& gameCode, const std::string& place = "Lobby") {
        core::SessionState::CurrentGameCode = gameCode;
        core::SessionState::CurrentGameTitle = "TIẾN LÊN MIỀN NAM";
        core::SessionState::CurrentPlace = place;
        driver.LoadScene("TableList");
        driver.Frames(2);
        return *lobby::TableList::instance;
    }
    lobby::TableList& OpenWithBets(const std::string& gameCode, const std::vector<Bet>& bets,
                                   const std::string& place = "Lobby") {
        if (!core::NetworkHub::Client()) {
            Connect();
        }
        AnswerPlaceMoves();
        AnswerBets(bets);
        lobby::TableList& list = Open(gameCode, place);
        EXPECT_TRUE(Until([&] { return list.betAmounts.size() == bets.size(); }));
        EXPECT_TRUE(Sync());
        return list;
    }

    // The whole frames the client sent of one command, code included.
    FrameList Frames(const char* name) const { return server.ReceivedWithCode(Code(name)); }
    // The table list's commands the client sent, in order; the overlay's and the dock's are left out.
    std::vector<std::string> RoadNames() const {
        static const std::vector<std::string> kRoad{"ENTER_CHILD_PLACE", "ENTER_SIBLING_PLACE", "ENTER_PARENT_PLACE",
                                                    "LIST_BET_AMT",      "LIST_ZONE_TABLE",     "GET_TABLE_DATA",
                                                    "ENTER_PLACE",       "CREATE_RULE"};
        std::vector<std::string> names;
        for (const std::string& name : SentNames()) {
            if (std::find(kRoad.begin(), kRoad.end(), name) != kRoad.end()) {
                names.push_back(name);
            }
        }
        return names;
    }

    static std::vector<std::uint8_t> Bytes(const Frame& frame) { return frame.Bytes(); }

    // Every scene loaded since the fixture began, in order.
    std::vector<std::string> loadedScenes;

    // The table scene once the load has happened, or the table list's name while it is still shown.
    const std::string& ActiveScene() const { return engine::Scenes::ActiveName(); }
    bool UntilScene(const std::string& name) {
        return Until([&] { return engine::Scenes::ActiveName() == name; });
    }

private:
    engine::Connection sceneLog_;
};

} // namespace tablestest
