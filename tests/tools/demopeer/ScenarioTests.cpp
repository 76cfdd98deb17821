/*
 * Checks how scenario text becomes rules and how rules become bytes, without a connection. JSON
 * goes in through Parse or Load; the tests then look at the resulting rules or have a reply write
 * itself into a frame. ReplyFields does this for a single reply and Written calls a layout writer
 * directly, and both cut off the frame's code, so their results can be compared byte for byte.
 * Faulty text has to end in a ScenarioError that gives the line, the field path and the problem.
 */
#include "tools/demopeer/Scenario.h"
#include "tools/demopeer/ScenarioError.h"
#include "tools/loopback/CardTableFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The reply of a one-rule scenario whose reply holds `fields`, after its code and status byte.
Bytes ReplyFields(const std::string& fields) {
    demopeer::Scenario scenario =
        demopeer::Scenario::Parse(R"({"rules": [{"on": "PING", "reply": [)" + fields + "]}]}", "test.json");
    loopback::Frame frame(0);
    demopeer::PeerSession session;
    scenario.rules.at(0).reply.WriteTo(frame, session);
    // Frame(0) begins with its two-byte code and WriteTo puts the fields right behind it, so
    // dropping 2 bytes leaves the fields alone.
    return Bytes(frame.Bytes().begin() + 2, frame.Bytes().end());
}

// What `write` appends to a frame, after its code.
Bytes Written(const std::function<void(loopback::Frame&)>& write) {
    loopback::Frame frame(0);
    write(frame);
    return Bytes(frame.Bytes().begin() + 2, frame.Bytes().end());
}

// `fields` is pasted between the brackets of a reply list, so one case can hold several field
// objects separated by commas.
struct FieldCase {
    const char* fields;
    Bytes bytes;
};

TEST(Scenario, FieldsAndGeneratorsWriteTheChannelsEncodings) {
    // Numbers are written high byte first, and signed and unsigned values share their bytes: -1
    // and 255 are both FF. "bytes" and "strings" start with a two-byte count, "bets" with a
    // one-byte count. The bets case lists both amounts first, 100 as 64 and 500 as 01 F4, and then
    // an enabled flag of four bytes for each; a bare number counts as enabled. The pots case has
    // one name with two pairs of four-byte numbers, 100 with 5 and 500 with 6.
    const FieldCase cases[] = {
        {R"({"byte": -1}, {"byte": 255}, {"byte": 7})", {0xFF, 0xFF, 0x07}},
        {R"({"short": 258}, {"short": -2})", {0x01, 0x02, 0xFF, 0xFE}},
        {R"({"int": -2}, {"int": 4294967295})", {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}},
        {R"({"long": 1})", {0, 0, 0, 0, 0, 0, 0, 1}},
        {R"({"unicode": "Aé"}, {"unicode": ""})", {0x00, 0x02, 0x00, 0x41, 0x00, 0xE9, 0x00, 0x00}},
        {R"({"ascii": "abc"}, {"ascii": ""})", {0x03, 0x61, 0x62, 0x63, 0x00}},
        {R"({"bytes": [-1, 7]})", {0x00, 0x02, 0xFF, 0x07}},
        {R"({"strings": ["A", ""]})", {0x00, 0x02, 0x00, 0x01, 0x00, 0x41, 0x00, 0x00}},
        {R"({"bets": [100, {"amount": 500, "enabled": false}]})",
         {0x02, 0, 0, 0, 0x64, 0, 0, 0x01, 0xF4, 0, 0, 0, 1, 0, 0, 0, 0}},
        {R"({"tables": [{"id": 3, "name": "B", "bet": 1, "seated": 2, "waiting": true, "type": 5}]})",
         {0, 0, 0, 1, 0x00, 0x03, 0x00, 0x01, 0x00, 0x42, 0x05, 0x01, 0x02, 0x01, 0x00}},
        {R"({"pots": {"xx": {"100": 5, "500": 6}}})",
         {0x01, 0x00, 0x02, 0x00, 0x78, 0x00, 0x78, 0x02, 0, 0, 0, 0x64, 0, 0, 0, 5, 0, 0, 0x01, 0xF4, 0, 0, 0, 6}},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(ReplyFields(c.fields), c.bytes) << c.fields;
}

// The card tables' generators write the loopback's card-table layouts.
TEST(Scenario, CardTableGeneratorsWriteTheTablesLayouts) {
    namespace cardtable = loopback::cardtable;
    cardtable::TableData table;
    table.mySeat = 1;
    table.states = cardtable::TienLenStates();
    // Shows the defaults for keys the JSON below leaves out. The tenth value is the level, 1 for
    // "an", who gives none, and 3 for "binh". The sixth is 0 for "male": false and 1 where the key
    // is missing. The last is 1 for the owner and 0 otherwise.
    table.players = {{0, 7, "an", 0, "", 0, 5000, 0, 0, 1, 1}, {1, 8, "binh", 0, "", 1, 900, 0, 0, 3, 0}};
    table.turnSeat = 0;
    table.turnSeconds = 20;
    EXPECT_EQ(ReplyFields(R"({"tableData": {"mySeat": 1, "states": "tienlen", "turn": {"seat": 0, "seconds": 20},
                "players": [{"seat": 0, "name": "an", "id": 7, "gold": 5000, "owner": true, "male": false},
                            {"seat": 1, "name": "binh", "id": 8, "gold": 900, "level": 3}]}})"),
              Written([&](loopback::Frame& f) { cardtable::WriteTableData(f, table); }));
    // A seat's cards are given either by number or, with "faceDown", as a count of hidden ones.
    EXPECT_EQ(ReplyFields(R"({"startMatch": [{"seat": 0, "cards": [1, 2]}, {"seat": 1, "faceDown": 13}]})"),
              Written([](loopback::Frame& f) {
                  cardtable::WriteStartMatch(
                      f, {{0, {cardtable::BoardZone::Cards({1, 2})}}, {1, {cardtable::BoardZone::FaceDown(13)}}});
              }));
    // A seat with nothing but its number stands for one that a player has left.
    EXPECT_EQ(ReplyFields(R"({"seat": {"seat": 2}})"),
              Written([](loopback::Frame& f) { cardtable::WriteSeatChange(f, cardtable::LeftSeat(2)); }));
    EXPECT_EQ(ReplyFields(R"({"move": {"seat": 3, "cards": [9]}})"),
              Written([](loopback::Frame& f) { cardtable::WriteMove(f, {9}, 3); }));
    EXPECT_EQ(ReplyFields(R"({"results": [{"seat": 1, "place": 4, "money": -1500}]})"), Written([](loopback::Frame& f) {
                  cardtable::WriteGameOver(f, {{1, 4, -1500}});
              }));
    // Cards are numbered from 0, so 52 is one past the end of a 52-card deck.
    EXPECT_THROW(ReplyFields(R"({"move": {"seat": 0, "cards": [52]}})"), demopeer::ScenarioError);
    // The Phỏm test below accepts a table with nothing but "states", so what is refused here is
    // the unknown name and not the missing keys.
    EXPECT_THROW(ReplyFields(R"({"tableData": {"states": "maubinh"}})"), demopeer::ScenarioError);
}

// The Phỏm generators: the states, the moves between the deck and the seats' zones, and the own hand.
TEST(Scenario, PhomGeneratorsWriteThePhomTablesLayouts) {
    namespace cardtable = loopback::cardtable;
    cardtable::TableData table;
    // Everything but the states keeps its default, which shows that the other keys of "tableData"
    // may be left out.
    table.states = cardtable::PhomStates();
    EXPECT_EQ(ReplyFields(R"({"tableData": {"states": "phom"}})"),
              Written([&](loopback::Frame& f) { cardtable::WriteTableData(f, table); }));
    struct MoveCase {
        const char* fields;
        std::vector<int> cards;
        int fromSeat, fromZone, toSeat, toZone, index;
    };
    // The cases spell out the numbers behind the names. The deck is seat -1 with zone 0; at a
    // seat, "hand" is zone 1, "melds" 2 and "discards" 4. The second case thus goes from 3, 4 to
    // 0, 2. Without "index" the last number is 0.
    const MoveCase moves[] = {
        {R"({"phomMove": {"cards": [5], "from": "deck", "to": {"seat": 0, "zone": "hand"}, "index": -1}})",
         {5},
         -1,
         0,
         0,
         1,
         -1},
        {R"({"phomMove": {"cards": [7], "from": {"seat": 3, "zone": "discards"}, "to": {"seat": 0, "zone": "melds"}}})",
         {7},
         3,
         4,
         0,
         2,
         0},
        {R"({"phomMove": {"cards": [1, 14, 27], "from": {"seat": 2, "zone": "hand"},
            "to": {"seat": 2, "zone": "melds"}}})",
         {1, 14, 27},
         2,
         1,
         2,
         2,
         0},
    };
    for (const MoveCase& m : moves) {
        EXPECT_EQ(ReplyFields(m.fields), Written([&](loopback::Frame& f) {
                      cardtable::WritePhomMove(f, m.cards, m.fromSeat, m.fromZone, m.toSeat, m.toZone, m.index);
                  }))
            << m.fields;
    }
    EXPECT_EQ(ReplyFields(R"({"setCards": [0, 13, 26]})"), Written([](loopback::Frame& f) {
                  cardtable::WriteSetCards(f, {0, 13, 26});
              }));
    // In order: a source that does not exist, the deck used as a seat's zone, a move without "to",
    // and a card past the deck.
    for (const char* bad : {R"({"phomMove": {"cards": [5], "from": "table", "to": "deck"}})",
                            R"({"phomMove": {"cards": [5], "from": "deck", "to": {"seat": 0, "zone": "deck"}}})",
                            R"({"phomMove": {"cards": [5], "from": "deck"}})", R"({"setCards": [52]})"}) {
        EXPECT_THROW(ReplyFields(bad), demopeer::ScenarioError) << bad;
    }
}

TEST(Scenario, CurrentPathWritesTheSessionsPlaceLevelByLevel) {
    demopeer::Scenario scenario = demopeer::Scenario::Parse(
        R"({"rules": [{"on": "GET_CURRENT_PATH", "reply": [{"currentPath": true}]}]})", "test.json");
    demopeer::PeerSession session;
    // Set by hand here; in a running peer the rules' "place" entries move it.
    session.place = {"Lobby", "0"};
    loopback::Frame frame(0);
    scenario.rules[0].reply.WriteTo(frame, session);
    Bytes expected = {0x00, 0x00, 0x02, 0x05, 'L', 'o', 'b', 'b', 'y'}; // code 0, two levels, the first one
    // A level is its code, its title as unicode and the code of the next level. "0" therefore
    // appears at the end of Lobby's entry and again at the start of its own, and the last level
    // ends with an empty code.
    Bytes lobby = {0x05, 'L', 'o', 'b', 'b', 'y', 0x00, 0x05, 0, 'L', 0, 'o', 0, 'b', 0, 'b', 0, 'y', 0x01, '0'};
    Bytes zone = {0x01, '0', 0x00, 0x01, 0x00, '0', 0x00}; // code, title, no next level
    expected.insert(expected.end(), lobby.begin(), lobby.end());
    expected.insert(expected.end(), zone.begin(), zone.end());
    expected.insert(expected.end(), 4 + 3 * 8 + 1, 0x00); // an int, three longs and a byte the client skips
    EXPECT_EQ(frame.Bytes(), expected);
}

TEST(Scenario, RulesKeepTheirAnswersPlaceMovesAndSteps) {
    demopeer::Scenario scenario = demopeer::Scenario::Parse(R"({
  "name": "Road",
  "rules": [
    {"on": "LOGIN_EX", "refuse": "Sai mật khẩu", "status": 3, "times": 2},
    {"on": 1020, "place": {"to": "Lobby"},
     "then": [{"push": "ALERT", "fields": [{"unicode": "x"}]}, {"after": 250, "close": 4000, "reason": "bye"}]},
    {"on": "ENTER_CHILD_PLACE", "reply": [], "place": "child"}
  ]
})",
                                                            "road.json");
    ASSERT_EQ(scenario.rules.size(), 3u);
    EXPECT_EQ(scenario.name, "Road");
    const demopeer::Rule& refusal = scenario.rules[0];
    EXPECT_EQ(refusal.code, 601);
    EXPECT_EQ(refusal.line, 4);
    EXPECT_EQ(refusal.answer, demopeer::Rule::Answer::Refuse);
    EXPECT_EQ(refusal.refusal, "Sai mật khẩu");
    EXPECT_EQ(refusal.status, 3);
    EXPECT_EQ(refusal.times, 2);
    const demopeer::Rule& quickPlay = scenario.rules[1];
    // "on" takes a command's number as well as its name; this rule gives the number.
    EXPECT_EQ(quickPlay.code, 1020);
    // With neither "reply" nor "refuse" a rule sends no answer, yet its place change and its steps
    // are kept.
    EXPECT_EQ(quickPlay.answer, demopeer::Rule::Answer::None);
    EXPECT_EQ(quickPlay.place.kind, demopeer::PlaceChange::Kind::FixedPath);
    ASSERT_EQ(quickPlay.then.size(), 2u);
    EXPECT_EQ(quickPlay.then[0].code, 303);
    EXPECT_EQ(quickPlay.then[1].kind, demopeer::Step::Kind::Close);
    // "after" counts milliseconds.
    EXPECT_EQ(quickPlay.then[1].after, std::chrono::milliseconds(250));
    EXPECT_EQ(quickPlay.then[1].closeCode, 4000);
    EXPECT_EQ(scenario.rules[2].place.kind, demopeer::PlaceChange::Kind::Child);
}

// `line` counts from 1. `field` is the path from the top of the scenario down to the faulty value,
// and is empty when the fault concerns the text as a whole.
struct BadCase {
    const char* text;
    int line;
    const char* field;
    const char* problem; // a part of the message
};

TEST(Scenario, ABadScenarioIsReportedAtItsLineAndField) {
    const BadCase cases[] = {
        {"{\n \"rules\": [\n  {\"on\": \"PING\",}\n ]\n}", 3, "", "syntax error"},
        {"{\n \"name\": \"x\"\n}", 1, "", "needs the key \"rules\""},
        {"{\n \"rules\": [\n  {\"on\": \"LOGINEX\"}\n ]\n}", 3, "rules[0].on", "not a command name"},
        {"{\n \"rules\": [\n  {\"on\": \"PING\",\n   \"relpy\": []}\n ]\n}", 4, "rules[0].relpy", "not a known key"},
        {"{\n \"rules\": [\n  {\"on\": \"PING\",\n   \"reply\": [\n    {\"short\": 70000\n    }]}\n ]\n}", 5,
         "rules[0].reply[0].short", "-32768 to 65535, not 70000"},
        {"{\"rules\": [{\"on\": \"PING\",\n \"reply\": [{\"ascii\": \"Phỏm\"}]}]}", 2, "rules[0].reply[0].ascii",
         "use \"unicode\""},
        {"{\"rules\": [{\"on\": \"PING\",\n \"reply\": [{\"word\": 1}]}]}", 2, "rules[0].reply[0].word",
         "not a field kind"},
        {"{\"rules\": [{\"on\": \"PING\",\n \"reply\": [{\"byte\": 1, \"int\": 2}]}]}", 2, "rules[0].reply[0]",
         "takes one field"},
        {"{\"rules\": [\n {\"on\": \"PING\", \"reply\": [],\n  \"reply\": []}]}", 3, "rules[0].reply", "appears twice"},
        {"{\"rules\": [\n {\"on\": \"PING\", \"reply\": [], \"refuse\": \"no\"}]}", 2, "rules[0]", "not both"},
        {"{\"rules\": [{\"on\": \"PING\",\n \"then\": [{\"after\": 5}]}]}", 2, "rules[0].then[0]", "exactly one"},
        {"{\"rules\": [{\"on\": \"PING\", \"then\": [\n {\"push\": \"ALERT\", \"fields\": [\n {\"long\": 1.5}]}]}]}", 3,
         "rules[0].then[0].fields[0].long", "whole number"},
        {"{\"rules\": [{\"on\": \"PING\", \"reply\": [\n {\"pots\": {\"slot_one\": {\"cent\": 5}}}]}]}", 2,
         "rules[0].reply[0].pots.slot_one.cent", "not a whole number"},
        {"{\"rules\": [{\"on\": \"PING\", \"reply\": [\n {\"tables\": [{\"id\": 1}]}]}]}", 2,
         "rules[0].reply[0].tables[0]", "needs the key \"bet\""},
        {"{\"rules\": [{\"on\": \"PING\", \"place\":\n \"up\"}]}", 2, "rules[0].place", "takes \"child\""},
        {"{\"rules\": [{\"on\": \"PING\", \"then\": [\n {\"after\": 5, \"loop\": true},\n {\"close\": 4000}]}]}", 2,
         "rules[0].then[0]", "must be the last"},
        {"{\"rules\": [{\"on\": \"PING\", \"then\": [\n {\"push\": \"PING\"},\n {\"loop\": true}]}]}", 3,
         "rules[0].then[1]", "needs a step with \"after\""},
        {"{\"rules\": [{\"on\": \"PING\", \"then\": [\n {\"after\": 5, \"loop\": false}]}]}", 2,
         "rules[0].then[0].loop", "takes true"},
        {"{\"rules\": [{\"on\": \"PING\",\n \"inPlace\": {\"level\": 1}}]}", 2, "rules[0].inPlace",
         "needs the key \"name\""},
        {"{\"rules\": [{\"on\": \"PING\", \"inPlace\":\n {\"level\": -1, \"name\": \"0\"}}]}", 2,
         "rules[0].inPlace.level", "0 to 15"},
    };
    for (const BadCase& c : cases) {
        try {
            demopeer::Scenario::Parse(c.text, "bad.json");
            // Reached when Parse returns without throwing. It does not stop the loop, so the
            // remaining cases are still checked.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const demopeer::ScenarioError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << "\n" << e.what();
            EXPECT_EQ(e.field(), c.field) << c.text << "\n" << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            // rfind with start 0 can match at the very beginning alone, so the message has to open
            // with the file name and the line.
            EXPECT_EQ(std::string(e.what()).rfind("bad.json:" + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(Scenario, ABetListLongerThanItsByteCountIsRefused) {
    std::string bets;
    // Builds the amounts 0 to 127, which are 128 entries, one more than a signed byte can count.
    for (int i = 0; i < 128; ++i)
        bets += (i ? "," : "") + std::to_string(i);
    EXPECT_THROW(ReplyFields(R"({"bets": [)" + bets + "]}"), demopeer::ScenarioError);
    // Cutting at the last comma removes the 127 and leaves 0 to 126. Those 127 entries are
    // accepted, and the first byte written is their count.
    EXPECT_EQ(ReplyFields(R"({"bets": [)" + bets.substr(0, bets.rfind(',')) + "]}").front(), 127);
}

TEST(Scenario, AFileThatCannotBeReadIsNamedWithTheReason) {
    try {
        demopeer::Scenario::Load("/nonexistent/road.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const demopeer::ScenarioError& e) {
        // With no text there is no line to name, so the path is followed directly by the problem
        // and the system's reason.
        EXPECT_STREQ(e.what(), "/nonexistent/road.json: cannot be read: No such file or directory");
    }
    // On Linux a folder can be opened for reading and fails at the read itself, so this is a
    // different failure from the missing file above.
    EXPECT_THROW(demopeer::Scenario::Load(testing::TempDir()), demopeer::ScenarioError);
}

TEST(Scenario, TheMainRoadScenarioLoads) {
    // Loads the same file that the peer's main road tests play, so a mistake in it shows here with
    // its line and field, apart from those longer tests.
    demopeer::Scenario scenario = demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO);
    EXPECT_EQ(scenario.name, "Main road");
    EXPECT_FALSE(scenario.rules.empty());
}

} // namespace
