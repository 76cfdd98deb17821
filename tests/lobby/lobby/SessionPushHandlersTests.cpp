/*
 * Follows the session-wide pushes from the connection to the screens: pots, balance, game exit,
 * jackpot notice, alert, invitation and chat. A test enters the lobby, whose first frames register
 * the handlers, then pushes frames and looks at SessionState, the open table, the overlay or a
 * PushRecorder. A handler is looked up when its frame arrives but runs on the next engine frame,
 * so the engine must run before a test looks. The alert presenter and the invitation switch
 * outlive a test, which is why destructors put them back.
 */
#include "tests/lobby/lobby/LobbyFixture.h"
#include "tests/lobby/lobby/TestTableController.h"

#include "core/net/IncomingMessage.h"
#include "core/services/EventDispatcher.h"
#include "core/session/AlertPresenter.h"
#include "core/util/GameTextHelper.h"
#include "lobby/lobby/TableBalanceHooks.h"
#include "platform/ui/Text.h"
#include "shell/overlay/InviteCardGameData.h"
#include "shell/overlay/OverlayAlerts.h"

#include <gmock/gmock.h>

#include <any>
#include <map>

namespace lobbytest {
namespace {

using core::SessionState;
using testing::ElementsAre;

constexpr const char* kBannerText = "LoadingControl/NotifyAll/TextRect/Text";

// Counts, by command, the pushes whose effect reached the screens: the session's events, the overlay's
// invitation event and the connection's alerts.
class PushRecorder : public core::AlertPresenter {
public:
    // The listeners are connected through the owner node, while the counts live in the recorder
    // itself, so each test starts with empty counts.
    explicit PushRecorder(engine::Node& owner) {
        SessionState::TopPotChanged.Connect(owner, [this] { ++seen["MINIGAME.POT_CHANGED"]; });
        // One balance push raises this event twice, for "chip" and for "man". Counting "chip"
        // alone keeps the count at one for each push.
        SessionState::CurrencyChanged.Connect(owner, [this](const std::string& name) {
            if (name == "chip") {
                ++seen["BALANCE_CHANGED"];
            }
        });
        SessionState::GameExitReceived.Connect(owner,
                                               [this](const std::string&, std::int32_t) { ++seen["GAME.EXIT"]; });
        SessionState::Broadcast1.Connect(owner, [this] { ++seen["BROADCAST"]; });
        SessionState::ChatMessage1.Connect(owner, [this] { ++seen["CHAT.MSG"]; });
        // Reached only when the overlay posts the invitation instead of asking the player. The
        // payload is kept as it came, for the test to cast.
        core::EventDispatcher::Instance()->RegisterListener(owner, core::UiEventId::AcceptInviteAtCardGame,
                                                            [this](engine::Component*, const std::any& invite) {
                                                                ++seen["INVITE"];
                                                                lastInvite = invite;
                                                            });
        core::NetworkHub::SetAlertPresenter(this);
    }
    // The connection was handed a pointer to this object, so the overlay's own presenter has to
    // take over again before the recorder is gone.
    ~PushRecorder() override { shell::InstallOverlayAlertsAndAvatars(); }

    // Answers yes even in the test that destroys the overlay, so an alert missing there is not
    // explained by this answer.
    bool PopupManagerExists() const override { return true; }
    void HideBusyOverlay() override {}
    void OpenChildNotification(const std::string& text) override {
        ++seen["ALERT"];
        alerts.push_back(text);
    }
    bool OverlayExists() const override { return true; }
    void ShowDisconnectPanel() override { ++seen["disconnect"]; }

    // Sorted by key, so a test that compares the whole map lists the commands alphabetically, not
    // in the order they were pushed. Reading an absent key with [] adds it with 0 and makes the
    // map bigger.
    std::map<std::string, int> seen;
    std::vector<std::string> alerts;
    std::any lastInvite;
};

class SessionPushHandlersTests : public LobbyFixture {
protected:
    // The switch is static and one test turns it off; left off, it would make later tests lose
    // their invitations.
    ~SessionPushHandlersTests() override { core::GameTextHelper::SetCanInviteCardGame(true); }

    // The node that listeners are tied to, created on first use. It is kept across scene loads, so
    // that listeners connected in one scene still hear events in the next.
    engine::Node& Owner() {
        if (!owner_) {
            owner_ = &driver.GetEngine().CreateRoot("Listeners");
            engine::DontDestroyOnLoad(*owner_);
        }
        return *owner_;
    }

    // Slot -1 stands for the player's own account and any other slot for a seat at the table, as
    // the cases of the balance test show.
    static Frame Balance(int slot, std::int64_t chips, std::int64_t man) {
        return std::move(Frame(Code("BALANCE_CHANGED")).Byte(slot).Long(chips).Long(man));
    }
    // In reading order: inviter "an", room 3, table 12, an empty password, game type 1, bet 2,
    // then the game's code. The invitation tests below expect these same numbers.
    static Frame Invite(const std::string& gameCode) {
        return std::move(
            Frame(Code("INVITE")).Ascii("an").Byte(3).Short(12).Unicode("").Byte(1).Byte(2).Unicode(gameCode));
    }
    // One push of each session-wide command.
    static std::vector<Frame> EveryPush() {
        // Eight pushes in all. PushRecorder counts seven of them; the jackpot notice, NOTIFY_ALL,
        // shows only as the banner's text.
        std::vector<Frame> pushes;
        pushes.push_back(std::move(Frame(Code("MINIGAME.POT_CHANGED")).Byte(0).Byte(0)));
        pushes.push_back(Balance(-1, 10, 20));
        pushes.push_back(std::move(Frame(Code("GAME.EXIT")).Byte(0).Long(1).Unicode("bye")));
        pushes.push_back(std::move(
            Frame(Code("NOTIFY_ALL")).Byte(0).Unicode("an").Unicode("1000").Unicode("5,000").Unicode("Poker")));
        pushes.push_back(std::move(Frame(Code("ALERT")).Unicode("Bảo trì").Byte(0)));
        pushes.push_back(Invite("1"));
        pushes.push_back(std::move(Frame(Code("BROADCAST")).Ascii("an").Unicode("chào")));
        pushes.push_back(std::move(Frame(Code("CHAT.MSG")).Ascii("an").Unicode("chào")));
        return pushes;
    }
    // Hands frames to the connection's receive path now, on this (the main) thread, as its network thread
    // would: their handlers are looked up at once, and run on the next frame.
    static void Receive(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) {
            core::NetworkHub::Client()->GetSocket().ReceiveFrame(frame.Bytes());
        }
    }

private:
    engine::Ref<engine::Node> owner_;
};

// Sends the same set of pushes three times, one engine frame apart. What is missing from each
// round shows which handlers were not yet registered when that round arrived.
TEST_F(SessionPushHandlersTests, TheHandlersAreRegisteredOnTheLobbysFirstFramesInTheirOrder) {
    Connect();
    server.Always(Code("PLAYER_PROFILE")).NoAnswer();
    server.Always(Code("GET_CURRENT_PATH")).NoAnswer(); // the place stays "": an invitation is posted
    Manager();
    driver.LoadScene(shell::kLoadingScene);
    // The lobby's first frame is the one that picks its avatar.
    ASSERT_TRUE(Until([] { return !SessionState::AvatarSprite.empty(); }));
    PushRecorder recorder(Owner());

    // No handler exists yet when these arrive. The frame that follows registers most of them, but
    // too late for pushes whose lookup has already failed.
    Receive(EveryPush());
    driver.Frames(1); // the first sequences' frame: all but the chat handler
    EXPECT_TRUE(recorder.seen.empty()) << "nothing was registered before";

    // The first handlers now find their pushes. CHAT.MSG is still absent from the counts below,
    // because its handler is registered only during the frame that follows.
    Receive(EveryPush());
    driver.Frames(1); // one more frame for the chat handler
    EXPECT_THAT(recorder.seen,
                ElementsAre(std::pair{"ALERT", 1}, std::pair{"BALANCE_CHANGED", 1}, std::pair{"BROADCAST", 1},
                            std::pair{"GAME.EXIT", 1}, std::pair{"INVITE", 1}, std::pair{"MINIGAME.POT_CHANGED", 1}));

    // The third round is the first to find the chat handler, so chat stands at 1 while game exit,
    // handled in the second round too, stands at 2.
    Receive(EveryPush());
    driver.Frames(1);
    EXPECT_EQ(recorder.seen["CHAT.MSG"], 1);
    EXPECT_EQ(recorder.seen["GAME.EXIT"], 2);
    EXPECT_EQ(driver.Text(kBannerText), "Chúc mừng <color=red>an</color> nổ hũ <color=red>Poker</color> \nmức "
                                        "<color=red>1000</color> nhận được <color=red>5,000</color> Gold");
}

// Two separate decisions are crossed here: slot -1 sends the change to the session, and an open
// table registered under the current game's code receives it whatever the slot.
TEST_F(SessionPushHandlersTests, ABalanceChangeReachesTheSessionForTheOwnAccountAndTheTableOfTheCurrentGame) {
    const struct {
        const char* gameCode;
        const char* tableOf; // the game whose table is open
        int slot;
        bool session;
        bool table;
    } cases[] = {
        {"0", "0", -1, true, true},           // own account at a Phỏm table: both
        {"1", "1", 3, false, true},           // another seat: the table only
        {"maubinh", "0", 2, false, false},    // the open table is of another game
        {"slot_one", "0", -1, true, false},   // a game without tables
        {"xocdia", nullptr, -1, true, false}, // no table open
    };
    Connect();
    ScriptLobby();
    EnterLobby();
    std::vector<std::string> currencies;
    SessionState::CurrencyChanged.Connect(Owner(), [&](const std::string& name) { currencies.push_back(name); });
    std::int64_t chips = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameCode);
        currencies.clear();
        // A new table for each case, so that its list of changes starts empty.
        auto& table = driver.GetEngine().CreateRoot("Table").AddComponent<TestTableController>();
        if (c.tableOf) {
            lobby::TableBalanceHooks::Register(c.tableOf, table);
        }
        SessionState::CurrentGameCode = c.gameCode;
        const std::int64_t before = SessionState::Chip;
        // A new sum for each case, so a change that wrongly got through could not pass for the old
        // balance. The first case pushes 2000 and the session takes it; the second pushes 3000 for
        // seat 3 and the session stays at 2000. The fourth pushes 5000, and its previous balance
        // is still 2000.
        chips += 1000;
        PushAndSync(Balance(c.slot, chips, 77));

        EXPECT_EQ(SessionState::Chip, c.session ? chips : before);
        if (c.session) {
            EXPECT_EQ(SessionState::PreviousChip, before);
            EXPECT_EQ(SessionState::Man, 77);
            EXPECT_THAT(currencies, ElementsAre("chip", "man"));
        } else {
            EXPECT_TRUE(currencies.empty());
        }
        if (c.table) {
            EXPECT_THAT(table.changes, ElementsAre(TestTableController::Change{c.slot, chips, 77}));
        } else {
            EXPECT_TRUE(table.changes.empty());
        }
        // The hook ends with its table, but only once a frame has run. Without that frame the next
        // case could still find this table under its code.
        engine::Destroy(table.GetNode());
        driver.Frames(1);
    }
}

// The push carries a 64-bit value, while the event's listeners take 32 bits.
TEST_F(SessionPushHandlersTests, GameExitHandsOnTheTextAndTheLow32BitsOfTheValue) {
    Connect();
    ScriptLobby();
    EnterLobby();
    std::vector<std::pair<std::string, std::int32_t>> exits;
    SessionState::GameExitReceived.Connect(
        Owner(), [&](const std::string& text, std::int32_t value) { exits.emplace_back(text, value); });
    // The value is 4294967297, which is 2 to the power 32 plus 1; its low 32 bits are 1. The
    // leading byte 9 is not handed on.
    PushAndSync(Frame(Code("GAME.EXIT")).Byte(9).Long((std::int64_t{1} << 32) + 1).Unicode("Hết giờ"));
    EXPECT_THAT(exits, ElementsAre(std::pair<std::string, std::int32_t>{"Hết giờ", 1}));
}

// The push names the winner, the bet, the sum won and then the game, but the sentence wants the
// game right after the winner. Four different letters make a swapped field visible: A, B, C, D
// come out as A, D, B, C.
TEST_F(SessionPushHandlersTests, AJackpotNoticeGivesTheBannerTheGameNameSecond) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushAndSync(Frame(Code("NOTIFY_ALL")).Byte(0).Unicode("A").Unicode("B").Unicode("C").Unicode("D"));
    EXPECT_TRUE(driver.IsActive("LoadingControl/NotifyAll"));
    EXPECT_EQ(driver.Text(kBannerText), "Chúc mừng <color=red>A</color> nổ hũ <color=red>D</color> \nmức "
                                        "<color=red>B</color> nhận được <color=red>C</color> Gold");
}

// The text goes to the small child notice and not to the main notification board, and the socket
// stays connected although the trailing byte is 1 here, where EveryPush sends 0.
TEST_F(SessionPushHandlersTests, AnAlertShowsItsTextAndKeepsTheSession) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushAndSync(Frame(Code("ALERT")).Unicode("Máy chủ bảo trì lúc 23:00").Byte(1));
    driver.Advance(1);
    EXPECT_EQ(driver.Text(kChildNotice), "Máy chủ bảo trì lúc 23:00");
    EXPECT_FALSE(driver.IsActive("PopupManager/Notification"));
    EXPECT_TRUE(core::NetworkHub::Client()->GetSocket().Connected());
}

// With the path at "Lobby" the overlay asks the player itself. The question uses the game's
// display name, while the stored invitation keeps the code "blackjack".
TEST_F(SessionPushHandlersTests, AnInvitationInTheLobbyAsksAndYesTakesIt) {
    Connect();
    ScriptLobby();
    EnterLobby();
    ASSERT_EQ(Overlay()._CurrentPath, "Lobby");
    PushAndSync(Invite("blackjack"));
    driver.Advance(1);
    EXPECT_EQ(driver.Text(kNotice), "Bạn nhận được lời mời chơi Xì Dách từ người chơi an. Bạn có muốn tham gia không?");
    driver.Click("PopupManager/Notification/Board/YesNoBar/ButtonYes");

    // Filled by the click on Yes. Each field is checked against the numbers that Invite wrote; the
    // game type went out as the byte 1 and is kept as the text "1".
    const auto& invite = Overlay().GetInviteData();
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->playerInvited, "an");
    EXPECT_EQ(invite->roomID, 3);
    EXPECT_EQ(invite->tableID, 12);
    EXPECT_EQ(invite->pass, "");
    EXPECT_EQ(invite->gameType, "1");
    EXPECT_EQ(invite->betAmountID, 2);
    EXPECT_EQ(invite->gameName, "blackjack");
}

// A name may hold what the text renderer would take for markup. Such a name is wrapped in noparse
// so that its tag shows as characters; the plain name "an" in the test above appears without a
// wrapper.
TEST_F(SessionPushHandlersTests, AnInviterNameShowsAsTypedInTheQuestion) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushAndSync(Frame(Code("INVITE")).Ascii("<b>an").Byte(3).Short(12).Unicode("").Byte(1).Byte(2).Unicode("0"));
    driver.Advance(1);
    EXPECT_EQ(driver.Text(kNotice), "Bạn nhận được lời mời chơi Phỏm từ người chơi <noparse><b>an</noparse>. "
                                    "Bạn có muốn tham gia không?");
    driver.Click("PopupManager/Notification/Board/YesNoBar/ButtonNo");
    // The question was answered with No, so no invitation is left for the overlay to act on.
    EXPECT_FALSE(Overlay().GetInviteData());
}

// Away from the lobby the invitation becomes an event for whichever screen listens, and no popup
// opens over the table list.
TEST_F(SessionPushHandlersTests, AnInvitationAtATableListIsPostedAndAsksNothing) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushRecorder recorder(Owner());
    Overlay()._CurrentPath = "Lobby.0.1";
    PushAndSync(Invite("poker"));
    driver.Advance(1);
    ASSERT_EQ(recorder.seen["INVITE"], 1);
    // The pointer form of any_cast gives null for a payload of another type, so a wrong type fails
    // the assertion below instead of throwing.
    const auto* invite = std::any_cast<shell::InviteCardGameData>(&recorder.lastInvite);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->gameName, "poker");
    EXPECT_EQ(invite->tableID, 12);
    EXPECT_EQ(shell::PopupManager::Instance()->currentPopup, shell::PopupType::None);
    EXPECT_FALSE(driver.IsActive("PopupManager/Notification"));
}

// Tries both places, the lobby itself, where an invitation would ask, and a path below it, so
// neither the event nor the question gets past the switch.
TEST_F(SessionPushHandlersTests, InvitationsSwitchedOffAreDroppedWithoutANotice) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushRecorder recorder(Owner());
    core::GameTextHelper::SetCanInviteCardGame(false);
    PushAndSync(Invite("0"));
    Overlay()._CurrentPath = "Lobby.0";
    PushAndSync(Invite("0"));
    driver.Advance(1);
    EXPECT_EQ(recorder.seen["INVITE"], 0);
    EXPECT_FALSE(driver.IsActive("PopupManager/Notification"));
}

// Reading a message moves its position forward. If two events shared one message, the second
// listener would start after the sender's name, and a listener's result would depend on who read
// before it.
TEST_F(SessionPushHandlersTests, ChatAndPotPushesGiveEachEventAReaderOfItsOwn) {
    Connect();
    ScriptLobby();
    EnterLobby();
    std::vector<std::string> order;
    // Keeps a reference to the session's message slot and follows it only when the event fires,
    // because the slot gets its message with the push, long after this listener is connected.
    auto readsSender = [&](const char* event, const SessionState::Message& last) {
        return [&order, &last, event] { order.push_back(std::string(event) + ":" + last->ReadAsciiString()); };
    };
    SessionState::Broadcast1.Connect(Owner(), readsSender("b1", SessionState::LastBroadcast1Message));
    SessionState::Broadcast2.Connect(Owner(), readsSender("b2", SessionState::LastBroadcast2Message));
    SessionState::TableChat.Connect(Owner(), readsSender("table", SessionState::LastTableChatMessage));
    SessionState::ChatMessage1.Connect(Owner(), readsSender("c1", SessionState::LastChatMessage1));
    SessionState::ChatMessage2.Connect(Owner(), readsSender("c2", SessionState::LastChatMessage2));
    auto readsGames = [&](const char* event, const SessionState::Message& last) {
        return [&order, &last, event] { order.push_back(std::string(event) + ":" + std::to_string(last->ReadByte())); };
    };
    // The lobby's pot board reads the slot pots too; this reader comes after it.
    SessionState::SlotPotChanged.Connect(Owner(), [&] { order.push_back("slot"); });
    // Each of these reads one byte from its own message. The handler has already taken the push's
    // first byte, 99, so all four must find the second one, 0.
    SessionState::TopPotChanged.Connect(Owner(), readsGames("top", SessionState::LastTopPotMessage));
    SessionState::MiniPokerPotChanged.Connect(Owner(), readsGames("minipoker", SessionState::LastMiniPokerPotMessage));
    SessionState::SupernovaPotChanged.Connect(Owner(), readsGames("supernova", SessionState::LastSupernovaPotMessage));
    SessionState::Slot3x3PotChanged.Connect(Owner(), readsGames("slot3x3", SessionState::LastSlot3x3PotMessage));

    PushAndSync(Frame(Code("BROADCAST")).Ascii("an").Unicode("chào cả nhà").Ascii("3").Byte(1));
    PushAndSync(Frame(Code("CHAT.MSG")).Ascii("binh").Unicode("hi"));
    PushAndSync(Frame(Code("MINIGAME.POT_CHANGED")).Byte(99).Byte(0));
    // Also fixes the order of events within a push: a broadcast raises its two events and then the
    // table chat, whereas a chat message raises two events and leaves the table chat alone.
    EXPECT_THAT(order, ElementsAre("b1:an", "b2:an", "table:an", "c1:binh", "c2:binh", "slot", "top:0", "minipoker:0",
                                   "supernova:0", "slot3x3:0"));
}

// The handlers belong to the session and not to the lobby scene that registered them, so they keep
// working after that scene is gone.
TEST_F(SessionPushHandlersTests, ThePushesStayWithTheSessionInASceneOtherThanTheLobby) {
    Connect();
    ScriptLobby();
    EnterLobby();
    driver.LoadScene("TableList");
    driver.Frames(1);
    ASSERT_FALSE(lobby::LobbyControl::instance);
    PushRecorder recorder(Owner());
    auto& table = driver.GetEngine().CreateRoot("Table").AddComponent<TestTableController>();
    lobby::TableBalanceHooks::Register("1", table);
    SessionState::CurrentGameCode = "1";
    // A path below the lobby makes the overlay post the invitation, which the recorder can count,
    // instead of opening the question.
    Overlay()._CurrentPath = "Lobby.1.0";

    for (Frame& push : EveryPush()) {
        server.Push(push);
    }
    server.Push(Frame(Code("PM.UNREAD")).Int(4)); // counts only in a lobby
    Sync();
    // Seven, because the jackpot notice is not counted. This must come before the lookup of
    // "disconnect" below, which adds that key to the map.
    EXPECT_EQ(recorder.seen.size(), 7u);
    EXPECT_THAT(table.changes, ElementsAre(TestTableController::Change{-1, 10, 20}));
    EXPECT_EQ(SessionState::Chip, 10);
    EXPECT_THAT(recorder.alerts, ElementsAre("Bảo trì"));
    EXPECT_EQ(recorder.seen["disconnect"], 0);
}

// The connection and the recorder are both still there; only the overlay's node is destroyed, and
// that alone is enough for the pushes to have no effect.
TEST_F(SessionPushHandlersTests, WithoutTheOverlayThePushesAreLost) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushRecorder recorder(Owner());
    engine::Destroy(Overlay().GetNode());
    driver.Frames(1);
    ASSERT_FALSE(shell::LoadingControl::instance);
    for (Frame& push : EveryPush()) {
        server.Push(push);
    }
    Sync();
    EXPECT_TRUE(recorder.seen.empty());
    // The balance from before the pushes. EveryPush carries 10 chips for the own account, so a
    // handled push would have left 10 here.
    EXPECT_EQ(SessionState::Chip, 25000000);
}

// A push is read to its end before it takes effect, so one that stops early leaves no half-made
// change, and it does not cost the player the connection.
TEST_F(SessionPushHandlersTests, APushCutShortChangesNothingAndTheNextOneIsHandled) {
    Connect();
    ScriptLobby();
    EnterLobby();
    PushRecorder recorder(Owner());
    // Holds the slot and the 5 chips but lacks the last number. A handler that stored the chips as
    // it read them would leave the balance at 5.
    PushAndSync(Frame(Code("BALANCE_CHANGED")).Byte(-1).Long(5));
    PushAndSync(Frame(Code("INVITE")).Ascii("an").Byte(3));
    EXPECT_EQ(SessionState::Chip, 25000000);
    EXPECT_EQ(recorder.seen["disconnect"], 0);
    PushAndSync(Balance(-1, 6, 7));
    EXPECT_EQ(SessionState::Chip, 6);
    EXPECT_TRUE(core::NetworkHub::Client()->GetSocket().Connected());
}

// Entering the lobby again registers the handlers a second time. A command keeps one handler, so a
// single game exit must be counted once, not twice.
TEST_F(SessionPushHandlersTests, ALaterLobbyVisitReplacesTheHandlersUnderTheirCommands) {
    Connect();
    ScriptLobby();
    EnterLobby();
    driver.LoadScene("TableList");
    driver.Frames(1);
    shell::QJSceneManager::SceneManager::Instance()->LoadScene(shell::SceneId::Lobby, true);
    // The mail count below is read from the new lobby, so the scene's name and the instance must
    // both be in place before anything is pushed.
    ASSERT_TRUE(Until([] { return engine::Scenes::ActiveName() == "Lobby" && lobby::LobbyControl::instance; }));
    UntilSent(10);
    PushRecorder recorder(Owner());
    PushAndSync(Frame(Code("GAME.EXIT")).Byte(0).Long(1).Unicode("bye"));
    PushAndSync(Frame(Code("PM.UNREAD")).Int(2));
    EXPECT_EQ(recorder.seen["GAME.EXIT"], 1);
    EXPECT_EQ(lobby::LobbyControl::instance->messNumTxt->GetText(), "2") << "the new lobby counts the mail";
}

} // namespace
} // namespace lobbytest
