#pragma once

#include "core/session/SessionState.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/support/CardTableFrames.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cardtabletest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;
namespace cardtable = testsupport::cardtable;

inline constexpr const char* kToast = "(singleton) PopupManager/Toast/Board/Text";
inline constexpr const char* kNotice = "(singleton) PopupManager/ChildNotification/Board/Content";

inline cardtable::Player Seated(int seat, std::string name, std::int64_t gold = 100000, int owner = 0) {
    cardtable::Player player;
    player.seat = seat;
    player.id = 1000 + seat;
    player.nickName = std::move(name);
    player.gold = gold;
    player.owner = owner;
    return player;
}

// A table's card view `CardView` as the controller sees it, its own hand's part (cards::OwnHandView) recorded
// here for every table: every call is written down, the hand's answers are set by the test, and a change held
// until the hand settles runs when it does.
template <class CardView> class RecordingCardViewOf : public engine::Component, public CardView {
public:
    std::vector<std::string> calls;
    std::vector<int> chosen;
    bool dragging = false;
    bool autoDiscard = true;
    // What waits for the hand to settle; the test runs it when the hand settles.
    std::function<void()> held;

    void ClearForNewMatch() override { calls.push_back("ClearForNewMatch"); }
    void ClearAfterGameOver() override { calls.push_back("ClearAfterGameOver"); }
    std::vector<int> ChosenCards() const override { return chosen; }
    bool IsDragging() const override { return dragging; }
    bool IsAutoDiscard() const override { return autoDiscard; }
    void SetIsAutoDiscard(bool value) override { autoDiscard = value; }
    void ClearPendingHandAction() override {
        calls.push_back("ClearPending");
        held = {};
    }
    void RunWhenHandSettled(std::function<void()> action) override {
        calls.push_back("RunWhenHandSettled");
        held = std::move(action);
        if (Settled()) {
            Settle();
        }
    }
    // The drag ends: what was held runs.
    virtual void Settle() {
        dragging = false;
        if (auto action = std::exchange(held, {})) {
            action();
        }
    }

    static std::string List(const std::vector<int>& ids) {
        std::string text = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            text += (i ? "," : "") + std::to_string(ids[i]);
        }
        return text + "]";
    }

protected:
    // Whether a held change may run at once.
    virtual bool Settled() const { return !dragging; }
};

// A card table's scene on the scripted server, with the overlay, the scene loader and the table list to go back
// to. `TableKind` names what differs between the tables:
//
//     struct PhomTable {
//         using Controller = cards::phom::PhomController; // the session component on the scene's root
//         static constexpr const char* kRoot = "Phom";     // the scene's name and its root's
//         static constexpr const char* kGameCode = "0";
//         static void RegisterScene() { cards::phom::RegisterPhomScene(); }
//     };
//
// The player is "an" at a bet of 1000; a table's fixture sets in its constructor what its tests start from
// otherwise (another bet, arriving from the table list).
template <class TableKind> class CardTableFixture : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kRoot = TableKind::kRoot;

    CardTableFixture() {
        TableKind::RegisterScene();
        lobby::RegisterTableListScene();
        core::SessionState::UserName = "an";
        core::SessionState::CurrentGameCode = TableKind::kGameCode;
        core::SessionState::CurrentBet = "1000";
    }

    // "an" at server seat `mySeat` (negative: watching), the owner, and "binh", "chi" and "dung" in the seats
    // after him, between matches; no states.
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

    // Connects, answers GET_TABLE_DATA_EX with what `writeTableData` writes, loads the scene, runs `onLoaded`
    // before its first frame and waits for the table data.
    typename TableKind::Controller& EnterWith(std::function<void(Frame&)> writeTableData,
                                              const std::function<void()>& onLoaded = {}) {
        Connect();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply(std::move(writeTableData));
        driver.LoadScene(kRoot);
        if (onLoaded) {
            onLoaded();
        }
        driver.Frames(1);
        EXPECT_TRUE(Until([&] { return Controller().players.has_value(); }));
        EXPECT_TRUE(Sync());
        return Controller();
    }
    // The same with the common table data.
    typename TableKind::Controller& Enter(const cardtable::TableData& table) {
        return EnterWith([table](Frame& f) { cardtable::WriteTableData(f, table); });
    }
    // The same with a recording card view of type `View` on the root, which the controller then talks to.
    template <class View>
    typename TableKind::Controller& EnterRecording(const cardtable::TableData& table, View*& view) {
        return EnterWith([table](Frame& f) { cardtable::WriteTableData(f, table); },
                         [&] {
                             engine::Node& root = driver.Get(kRoot);
                             view = &root.AddComponent<View>();
                         });
    }

    typename TableKind::Controller& Controller() { return driver.Component<typename TableKind::Controller>(kRoot); }

    // A push of a command written by `write`, then everything before it handled.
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
    void PushState(int id) {
        Push("ENTER_STATE", [&](Frame& f) { f.Byte(id); });
    }
    // START_MATCH dealing `own` to server seat 0 and `othersCount` cards face down to each of seats 1 to 3.
    void PushDeal(const std::vector<int>& own, int othersCount) {
        Push("START_MATCH", [&](Frame& f) {
            cardtable::WriteStartMatch(f, {{0, {cardtable::BoardZone::Cards(own)}},
                                           {1, {cardtable::BoardZone::FaceDown(othersCount)}},
                                           {2, {cardtable::BoardZone::FaceDown(othersCount)}},
                                           {3, {cardtable::BoardZone::FaceDown(othersCount)}}});
        });
    }

    static std::string Path(const std::string& below) { return std::string(kRoot) + "/" + below; }
    static std::string Seat(int view, const char* child) {
        return Path("Seats/Seat" + std::to_string(view) + "/" + child);
    }
    static std::string Button(const char* name) { return Path(std::string("StateButtons/") + name); }

    float RingFill(int view) { return driver.Component<ui::Image>(Seat(view, "TimeLeap")).FillAmount(); }

    bool ArrivedInTableList() {
        return Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; });
    }
};

} // namespace cardtabletest
