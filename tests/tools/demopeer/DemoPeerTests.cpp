/*
 * Runs a demo peer inside the test process and talks to it over a real loopback connection. A test
 * serves a scenario, connects a client, sends command frames and reads back what the rules make of
 * them. Replies and pushes share one connection and are read in order of arrival, so a push has to
 * be received before the next Ask, which would otherwise take it for its answer. The scenarios
 * name the commands and the frames carry their numbers, such as PLAY and 502. The peer's log is
 * shared with the test under a mutex.
 */
#include "tests/tools/demopeer/WireClient.h"
#include "tools/demopeer/DemoPeer.h"
#include "tools/loopback/Frame.h"
#include "tools/loopback/FrameReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using loopback::Frame;
using loopback::FrameReader;
using peertest::WireClient;

// A demo peer on a free loopback port, serving a scenario, with its log kept for the test.
class DemoPeerTests : public testing::Test {
protected:
    void Serve(demopeer::Scenario scenario) {
        // The lock lets the peer add a line while the test is reading in Logged(). The callback
        // holds `this`, so the peer must not outlive the fixture.
        peer.emplace(std::move(scenario), loopback::ServerOptions{}, [this](const std::string& line) {
            std::lock_guard lock(mutex);
            log.push_back(line);
        });
    }
    void Serve(const std::string& text) { Serve(demopeer::Scenario::Parse(text, "test.json")); }

    // Sends a frame and reads the answer, which must come.
    FrameReader Ask(WireClient& client, const Frame& request) {
        // Takes the next frame that arrives, whatever its code. A missing answer throws because
        // the ASSERT macros work just in functions that return void, and the test cannot go on
        // without a frame to read.
        client.Send(request.Bytes());
        std::optional<Bytes> answer = client.Receive();
        if (!answer)
            throw std::runtime_error("no answer to command " + std::to_string(request.Code()));
        return FrameReader(*answer);
    }

    std::string Logged() {
        std::lock_guard lock(mutex);
        std::string text;
        for (const std::string& line : log)
            text += line + "\n";
        return text;
    }

    std::mutex mutex;
    std::vector<std::string> log;
    std::optional<demopeer::DemoPeer> peer; // last: stops before the log goes
};

TEST_F(DemoPeerTests, AnswersASignInByteForByteAsTheScenarioSays) {
    Serve(
        R"({"rules": [{"on": "LOGIN_EX", "reply": [{"long": 77}, {"ascii": "an"}, {"unicode": "Ân"}, {"unicode": ""}]}]})");
    WireClient client(peer->Port());
    client.Send(Frame(601)
                    .Ascii("game.example.com-1.0.0")
                    .Ascii("vi-VN")
                    .Byte(0)
                    .Ascii("an")
                    .Unicode("mật khẩu")
                    .Unicode("5f2c")
                    .Byte(1)
                    .Bytes());
    // 601 is 0x0259, high byte first. An ascii text has a one-byte length; a unicode text has a
    // two-byte count of UTF-16 units, so "Ân" is 2 units in 4 bytes and an empty text is its count
    // alone.
    EXPECT_EQ(client.Receive(), (Bytes{0x02, 0x59, 0x00,                               // LOGIN_EX, status 0
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, // user id 77
                                       0x02, 0x61, 0x6E,                               // "an"
                                       0x00, 0x02, 0x00, 0xC2, 0x00, 0x6E,             // "Ân"
                                       0x00, 0x00}));                                  // ""
}

TEST_F(DemoPeerTests, TheMainRoadTakesAQuickPlayerThroughTheLobbyToATable) {
    Serve(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO));
    WireClient client(peer->Port());

    FrameReader signIn =
        Ask(client, Frame(1020).Ascii("tag").Ascii("vi-VN").Byte(0).Unicode("dev").Unicode("ZORA_ANDROID").Byte(1));
    EXPECT_EQ(signIn.Code(), 1020);
    EXPECT_EQ(signIn.Byte(), 0);
    EXPECT_GT(signIn.Long(), 0);

    FrameReader profile = Ask(client, Frame(604).Long(100002).Byte(15).Ascii(""));
    EXPECT_EQ(profile.Byte(), 0);
    EXPECT_EQ(profile.Ascii(), "khach_demo");
    EXPECT_EQ(profile.Long(), 25'000'000);
    EXPECT_EQ(profile.Ascii(), "");

    FrameReader honour = Ask(client, Frame(337));
    EXPECT_EQ(honour.Byte(), 0);
    EXPECT_EQ(honour.StringList().size(), 4u);
    // This push follows the reply to 337 without a request of its own. Left unread, it would be
    // returned by the next Ask in place of the reply to 961.
    std::optional<Bytes> pots = client.Receive();
    ASSERT_TRUE(pots);
    FrameReader potList(*pots);
    EXPECT_EQ(potList.Code(), 991);
    // The reader moves on with each call, so a field that is not checked must still be read, or
    // the ones after it would be taken from the wrong bytes.
    potList.Byte();
    EXPECT_EQ(potList.Byte(), 6);
    EXPECT_EQ(potList.Unicode(), "slot_one");

    FrameReader events = Ask(client, Frame(961));
    EXPECT_EQ(events.Byte(), 0);
    EXPECT_EQ(events.Byte(), 2);
    std::optional<Bytes> unread = client.Receive();
    ASSERT_TRUE(unread);
    EXPECT_EQ(*unread, (Bytes{0x01, 0x36, 0, 0, 0, 3})); // PM.UNREAD 3

    // Asks for the client's place and joins its levels with dots. The reply holds a status, the
    // number of levels and the first level's code, then for each level its code, its title and the
    // code of the next level; just the level's own code is kept.
    auto path = [&] {
        FrameReader reply = Ask(client, Frame(430));
        reply.Byte();
        int levels = reply.Byte();
        reply.Ascii();
        std::string joined;
        for (int i = 0; i < levels; ++i) {
            joined += (i ? "." : "") + reply.Ascii();
            reply.Unicode();
            reply.Ascii();
        }
        return joined;
    };
    EXPECT_EQ(path(), "Lobby");
    // Each 402 goes one level down by the name it carries: Lobby, Lobby.0, Lobby.0.0. Ask waits
    // for the answer, so the second step starts from the finished first one.
    Ask(client, Frame(402).Ascii("0").Unicode("").Byte(0));
    Ask(client, Frame(402).Ascii("0").Unicode("").Byte(0));
    EXPECT_EQ(path(), "Lobby.0.0");

    FrameReader bets = Ask(client, Frame(413));
    EXPECT_EQ(bets.Byte(), 0);
    ASSERT_EQ(bets.Byte(), 8);
    EXPECT_EQ(bets.Int(), 100);

    // 404 swaps the last level for a sibling, Lobby.0.0 for Lobby.0.1, where 402 would add a
    // level.
    Ask(client, Frame(404).Ascii("1").Unicode("").Byte(0));
    EXPECT_EQ(path(), "Lobby.0.1");
    FrameReader tables = Ask(client, Frame(411).Byte(1).Ascii("1"));
    EXPECT_EQ(tables.Byte(), 0);
    EXPECT_GT(tables.Int(), 0);

    Ask(client, Frame(414).Ascii("Lobby.0.1.8"));
    // 401 takes a whole path, not one name, and replaces the place with it.
    Ask(client, Frame(401).Ascii("Lobby.0.1.8").Unicode("").Byte(1));
    EXPECT_EQ(path(), "Lobby.0.1.8");

    // A Phỏm table (game "0"): its data, then the pre-match countdown comes by itself (the deal and the turn
    // follow).
    FrameReader table = Ask(client, Frame(433).Ascii(""));
    EXPECT_EQ(table.Code(), 433);
    EXPECT_EQ(table.Byte(), 0);
    EXPECT_EQ(table.Byte(), 5); // the Phỏm states: "eat", "take", "remove", "drop", "wait"
    std::optional<Bytes> countdown = client.Receive();
    ASSERT_TRUE(countdown) << Logged();
    FrameReader turn(*countdown);
    EXPECT_EQ(turn.Code(), 420);
    EXPECT_EQ(turn.Byte(), -2);
    EXPECT_EQ(turn.Short(), 5);

    // Leaving the table and the zone: each step up is answered, for a table that waits for it.
    Ask(client, Frame(403).Unicode("").Byte(0));
    Ask(client, Frame(403).Unicode("").Byte(0));
    // Each 403 took one level off: Lobby.0.1.8, then Lobby.0.1, then Lobby.0.
    EXPECT_EQ(path(), "Lobby.0");
}

TEST_F(DemoPeerTests, AFiredSetComesBackAsThePlayersMove) {
    Serve(R"({"rules": [{"on": "FIRE_CARD", "reply": [],
                          "then": [{"push": "MOVE", "fields": [{"move": {"seat": 0, "cards": "request"}}]}]}]})");
    WireClient client(peer->Port());
    // The cards may come as a list or as one bare byte, and "cards": "request" has to understand
    // both; the push is a list either way.
    for (const Frame& fire : {Frame(539).ByteList({5, 18, 31}), Frame(539).Byte(7)}) {
        FrameReader reply = Ask(client, fire);
        EXPECT_EQ(reply.Code(), 539);
        std::optional<Bytes> push = client.Receive();
        ASSERT_TRUE(push);
        FrameReader move(*push);
        EXPECT_EQ(move.Code(), 529);
        // The size tells the two requests apart: a two-byte code and one card make 3 bytes, while
        // the list form is longer.
        const std::vector<int> expected = fire.Bytes().size() == 3 ? std::vector<int>{7} : std::vector<int>{5, 18, 31};
        EXPECT_EQ(move.ByteList(), expected);
        EXPECT_EQ(move.Byte(), 0);
    }
}

TEST_F(DemoPeerTests, RulesWithTimesAnswerInTurnAndEachConnectionStartsAfresh) {
    Serve(R"({"rules": [
        {"on": "PLAY", "times": 1, "reply": [{"byte": 1}]},
        {"on": "PLAY", "reply": [{"byte": 2}]}
    ]})");
    WireClient first(peer->Port());
    // The first rule that fits answers. The one with "times": 1 is spent after one use, so later
    // requests fall through to the second: 1, 2, 2.
    for (int expected : {1, 2, 2}) {
        FrameReader reply = Ask(first, Frame(502));
        EXPECT_EQ(reply.Byte(), 0);
        EXPECT_EQ(reply.Byte(), expected);
    }
    // `first` is still connected here, so the fresh count belongs to the new connection and does
    // not depend on the old one ending.
    WireClient second(peer->Port());
    FrameReader reply = Ask(second, Frame(502));
    reply.Byte();
    EXPECT_EQ(reply.Byte(), 1);
}

TEST_F(DemoPeerTests, ARuleInAPlaceAnswersOnlyWhileTheClientIsThere) {
    Serve(R"({"rules": [
        {"on": "ENTER_PLACE", "reply": [], "place": {"to": "Lobby"}},
        {"on": "ENTER_CHILD_PLACE", "reply": [], "place": "child"},
        {"on": "ENTER_PARENT_PLACE", "reply": [], "place": "parent"},
        {"on": "PLAY", "inPlace": "xocdia", "reply": [{"byte": 1}]},
        {"on": "PLAY", "reply": [{"byte": 2}]}
    ]})");
    WireClient client(peer->Port());
    const auto play = [&] {
        FrameReader reply = Ask(client, Frame(502));
        reply.Byte();
        return reply.Byte();
    };
    Ask(client, Frame(401));
    EXPECT_EQ(play(), 2);
    Ask(client, Frame(402).Ascii("xocdia").Unicode("").Byte(0));
    Ask(client, Frame(402).Ascii("0").Unicode("").Byte(0));
    // The place is now Lobby.xocdia.0. The plain form of "inPlace" finds its name at a level above
    // the last one too, so the rule for "xocdia" still holds one level further down.
    EXPECT_EQ(play(), 1);
    Ask(client, Frame(403).Unicode("").Byte(0));
    Ask(client, Frame(403).Unicode("").Byte(0));
    EXPECT_EQ(play(), 2);
}

TEST_F(DemoPeerTests, ARuleAtALevelOfThePlaceTellsGamesApartWhoseZonesShareTheirCodes) {
    Serve(R"({"rules": [
        {"on": "ENTER_PLACE", "reply": [], "place": "path"},
        {"on": "PLAY", "inPlace": {"level": 1, "name": "0"}, "reply": [{"byte": 1}]},
        {"on": "PLAY", "inPlace": "0", "reply": [{"byte": 2}]},
        {"on": "PLAY", "reply": [{"byte": 3}]}
    ]})");
    WireClient client(peer->Port());
    struct Case {
        std::string place;
        int answer;
    };
    // Levels count from 0, so "Lobby" is level 0 and the game is level 1. Lobby.0.0.5 has "0" at
    // level 1 and would fit the second rule as well, but the first one wins. Lobby.1.0.5 has "1"
    // there and its "0" at level 2, so it gets 2. Lobby has no level 1 and Lobby.1.2.3 has no "0",
    // so both fall to the last rule, 3.
    for (const Case& c : {Case{"Lobby.0.0.5", 1}, Case{"Lobby.0", 1}, Case{"Lobby.1.0.5", 2}, Case{"Lobby.1.2.0", 2},
                          Case{"Lobby", 3}, Case{"Lobby.1.2.3", 3}}) {
        Ask(client, Frame(401).Ascii(c.place));
        FrameReader reply = Ask(client, Frame(502));
        reply.Byte();
        EXPECT_EQ(reply.Byte(), c.answer) << c.place;
    }
}

TEST_F(DemoPeerTests, ARuleOfAPlaceCountsItsUsesForEachStayAndOtherRulesForTheConnection) {
    Serve(R"({"rules": [
        {"on": "ENTER_PLACE", "reply": [], "place": "path"},
        {"on": "ENTER_PARENT_PLACE", "reply": [], "place": "parent"},
        {"on": "PLAY", "inPlace": "7", "times": 1, "reply": [{"byte": 1}]},
        {"on": "PLAY", "reply": [{"byte": 2}]},
        {"on": "BET", "times": 1, "reply": [{"byte": 3}]},
        {"on": "BET", "reply": [{"byte": 4}]}
    ]})");
    WireClient client(peer->Port());
    const auto answer = [&](int code) {
        FrameReader reply = Ask(client, Frame(static_cast<uint16_t>(code)));
        reply.Byte();
        return reply.Byte();
    };
    Ask(client, Frame(401).Ascii("Lobby.1.0.7"));
    // The rule of place "7" has one use for this stay, so the second PLAY falls to the general
    // rule. BET spends its single use here, for the whole connection.
    EXPECT_EQ(answer(502), 1);
    EXPECT_EQ(answer(502), 2);
    EXPECT_EQ(answer(501), 3);
    // Back to the zone and into the same table again: its script starts over, the connection's rule does not.
    Ask(client, Frame(403).Unicode("").Byte(0));
    Ask(client, Frame(401).Ascii("Lobby.1.0.7"));
    EXPECT_EQ(answer(502), 1);
    EXPECT_EQ(answer(501), 4);
}

TEST_F(DemoPeerTests, TheStepsOfARuleOfAPlaceEndWhenTheClientLeavesIt) {
    Serve(R"({"rules": [
        {"on": "ENTER_PLACE", "reply": [], "place": "path"},
        {"on": "ENTER_PARENT_PLACE", "reply": [], "place": "parent"},
        {"on": "PLAY", "inPlace": "7", "reply": [], "then": [{"after": 200, "push": "BET", "fields": [{"byte": 1}]}]}
    ]})");
    WireClient client(peer->Port());
    Ask(client, Frame(401).Ascii("Lobby.1.0.7"));
    Ask(client, Frame(502));
    // While the client stays, the step comes due 200 ms after the request and its push arrives.
    std::optional<Bytes> stayed = client.Receive();
    ASSERT_TRUE(stayed);
    EXPECT_EQ(FrameReader(*stayed).Code(), 501);

    // Starts the 200 ms step again and leaves straight away, so that the step is still pending
    // when the place changes.
    Ask(client, Frame(502));
    Ask(client, Frame(403).Unicode("").Byte(0));
    Ask(client, Frame(401).Ascii("Lobby.1.0.7")); // back at once: a new visit, not the old one
    // 600 ms is three times the step's delay, so silence means the step was dropped and not that
    // it is late. Being in a place of the same name again must not bring it back.
    EXPECT_FALSE(client.Receive(std::chrono::milliseconds(600)));
    EXPECT_THAT(Logged(), testing::HasSubstr("its other steps are dropped"));
}

TEST_F(DemoPeerTests, TheMainRoadPlaysItsPhomMatchAgainAtASecondVisitOfATable) {
    Serve(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO));
    WireClient client(peer->Port());
    Ask(client, Frame(1020).Ascii("tag").Ascii("vi-VN").Byte(0).Unicode("dev").Unicode("ZORA_ANDROID").Byte(1));
    // The second visit needs the match's rules unused again and no step left over from the first
    // one; both depend on the peer treating it as a new stay.
    for (int visit = 1; visit <= 2; ++visit) {
        Ask(client, Frame(401).Ascii("Lobby.0.0.1").Unicode("").Byte(1));
        FrameReader table = Ask(client, Frame(433).Ascii(""));
        EXPECT_EQ(table.Code(), 433);
        std::optional<Bytes> countdown = client.Receive();
        ASSERT_TRUE(countdown) << "visit " << visit << "\n" << Logged();
        FrameReader turn(*countdown);
        EXPECT_EQ(turn.Code(), 420) << "visit " << visit;
        EXPECT_EQ(turn.Byte(), -2) << "visit " << visit;
        // Ends the stay, and with it the uses counted and the steps still pending for the table.
        Ask(client, Frame(403).Unicode("").Byte(0));
    }
}

TEST_F(DemoPeerTests, TheMainRoadGivesTheXocDiaStakesOfTheMatchBackOnAWithdrawal) {
    Serve(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO));
    WireClient client(peer->Port());
    Ask(client, Frame(1020).Ascii("tag").Ascii("vi-VN").Byte(0).Unicode("dev").Unicode("ZORA_ANDROID").Byte(1));
    Ask(client, Frame(401).Ascii("Lobby.xocdia.0.1").Unicode("").Byte(1));
    // Each answer comes first, then the table hears of it (SET_PLAYER_ATTR: seat, key, value, kind).
    const auto attribute = [&](const Frame& request) {
        EXPECT_EQ(Ask(client, request).Code(), request.Code());
        std::optional<Bytes> push = client.Receive();
        if (!push)
            throw std::runtime_error("no SET_PLAYER_ATTR after " + std::to_string(request.Code()));
        FrameReader attr(*push);
        EXPECT_EQ(attr.Code(), 423);
        EXPECT_EQ(attr.Byte(), 0);
        // The key is read in a statement of its own: the operands of + may be evaluated in either
        // order, and two reads in one expression could swap key and value.
        std::string key = attr.Ascii();
        return key + " " + attr.Ascii();
    };
    // The short counts thousands and the byte follows the dash: 5 and 1 become "5000-1".
    EXPECT_EQ(attribute(Frame(501).Short(5).Byte(1)), "bet 5000-1");
    EXPECT_EQ(attribute(Frame(501).Short(2).Byte(0)), "bet 2000-0");
    // The withdrawal names the stakes made so far in their order, joined by a semicolon, and
    // clears them, so a second one straight after has an empty value.
    EXPECT_EQ(attribute(Frame(571)), "unbet 5000-1;2000-0");
    EXPECT_EQ(attribute(Frame(571)), "unbet "); // nothing staked since
}

TEST_F(DemoPeerTests, RulesWithWhenTakeOnlyRequestsThatBeginWithTheirFields) {
    Serve(R"({"rules": [
        {"on": "PM.LIST", "when": [{"byte": 4}, {"short": 2}], "reply": [{"byte": 42}]},
        {"on": "PM.LIST", "when": [{"byte": 4}], "reply": [{"byte": 41}]},
        {"on": "PM.LIST", "reply": [{"byte": 0}]}
    ]})");
    WireClient client(peer->Port());
    struct Case {
        Frame request;
        int answer;
    };
    // The rules go from the narrowest to the widest because the first fit wins. 4 then 2 fits the
    // first; 4 then 1 fails on its second field and gets 41; a request starting with 3 gets 0. The
    // empty request has no field to compare, so neither "when" fits and it gets 0 as well.
    for (const Case& c : {Case{Frame(701).Byte(4).Short(2), 42}, Case{Frame(701).Byte(4).Short(1), 41},
                          Case{Frame(701).Byte(3).Long(7).Byte(0).Byte(10), 0}, Case{Frame(701), 0}}) {
        FrameReader reply = Ask(client, c.request);
        EXPECT_EQ(reply.Byte(), 0);
        EXPECT_EQ(reply.Byte(), c.answer);
    }
}

TEST_F(DemoPeerTests, ARefusalThenPushesAndACloseFollowInOrder) {
    Serve(R"({"rules": [
        {"on": "LOGIN_EX", "refuse": "Sai mật khẩu", "status": 2,
         "then": [{"after": 50, "push": "ALERT", "fields": [{"unicode": "x"}, {"byte": 0}]},
                  {"push": "BALANCE_CHANGED", "fields": [{"byte": -1}, {"long": 5}, {"long": 6}]},
                  {"after": 50, "close": 4000, "reason": "bye"}]}
    ]})");
    WireClient client(peer->Port());
    client.Send(Frame(601).Bytes());
    // The steps run one after another, each "after" counted from the step before, so the frames
    // can be compared whole and in a fixed order. A refusal is the error frame with the rule's
    // text and status.
    EXPECT_EQ(client.Receive(), Frame::Error(601, "Sai mật khẩu", 2).Bytes());
    EXPECT_EQ(client.Receive(), Frame(303).Unicode("x").Byte(0).Bytes());
    EXPECT_EQ(client.Receive(), Frame(431).Byte(-1).Long(5).Long(6).Bytes());
    // No frame can mean a timeout as well as a closed connection; the close code below settles
    // that it was the close.
    EXPECT_EQ(client.Receive(), std::nullopt);
    EXPECT_EQ(client.CloseCode(), 4000);
}

TEST_F(DemoPeerTests, ALoopingRuleKeepsPushingItsRoundsUntilTheConnectionEnds) {
    Serve(R"({"rules": [
        {"on": "TAIXIU.ENTER", "reply": [],
         "then": [{"push": "TAIXIU.PREPARE", "fields": [{"byte": 0}, {"byte": 5}]},
                  {"after": 20, "push": "TAIXIU.START", "fields": [{"byte": 0}, {"byte": 40}, {"int": 1}]},
                  {"loop": true}]}
    ]})");
    WireClient client(peer->Port());
    EXPECT_EQ(Ask(client, Frame(902)).Code(), 902);
    // One round is a push at once, another 20 ms later, then back to the first step. Three rounds
    // show that the loop goes on beyond a single repeat, and that the reply to 902 is not sent
    // again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(client.Receive(), Frame(904).Byte(0).Byte(5).Bytes()) << round;
        EXPECT_EQ(client.Receive(), Frame(905).Byte(0).Byte(40).Int(1).Bytes()) << round;
    }
}

TEST_F(DemoPeerTests, FramesWithoutAnAnswerAreLeftAndLogged) {
    Serve(R"({"rules": [
        {"on": "ENTER_CHILD_PLACE", "place": "child"},
        {"on": "PING", "reply": []}
    ]})");
    WireClient client(peer->Port());
    client.Send({0x01});                            // no command code
    client.Send(Frame(502).Bytes());                // no rule
    client.Send(Frame(402).Bytes());                // a rule without an answer, and no place name to move to
    // The PING answer also marks that the peer has been through the three frames before it, so
    // their lines can be looked for in the log now.
    EXPECT_EQ(Ask(client, Frame(301)).Code(), 301); // the first answer is the one to PING
    std::string logged = Logged();
    EXPECT_NE(logged.find("without a command code: ignored"), std::string::npos) << logged;
    EXPECT_NE(logged.find("<- PLAY: the scenario has no answer for it"), std::string::npos) << logged;
    EXPECT_NE(logged.find("the request has no place name"), std::string::npos) << logged;
}

} // namespace
