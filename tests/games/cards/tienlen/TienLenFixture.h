#pragma once

#include "core/session/SessionState.h"
#include "games/cards/tienlen/TienLenCardView.h"
#include "games/cards/tienlen/TienLenController.h"
#include "games/cards/tienlen/TienLenScene.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/support/CardTableFrames.h"

#include <functional>
#include <string>
#include <vector>

namespace tienlentest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;
namespace cardtable = testsupport::cardtable;

inline constexpr const char* kToast = "(singleton) PopupManager/Toast/Board/Text";

// The card views as the controller sees them: every call is written down, and the hand's answers are set by
// the test.
class RecordingCardView : public engine::Component, public cards::tienlen::TienLenCardView {
public:
    std::vector<std::string> calls;
    std::vector<int> chosen;
    std::size_t prepared = 0;
    bool hasCards = false;
    bool dragging = false;
    bool autoDiscard = true;
    // What waits for the hand to settle; the test runs it when the hand settles.
    std::function<void()> held;

    void ClearForNewMatch() override { calls.push_back("ClearForNewMatch"); }
    void ClearTable() override { calls.push_back("ClearTable"); }
    void DestroyDealFlights() override { calls.push_back("DestroyDealFlights"); }
    void ClearAfterGameOver() override { calls.push_back("ClearAfterGameOver"); }
    void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) override {
        calls.push_back("DealMe " + List(ids) + (isReconnect ? " reconnect" : ""));
        hasCards = !ids.empty();
    }
    void CrDevideCardForOtherPlayer(int slotId, int cardCount, bool isReconnect) override {
        calls.push_back("Deal " + std::to_string(slotId) + " x" + std::to_string(cardCount) +
                        (isReconnect ? " reconnect" : ""));
    }
    void LayTableSet(const std::vector<int>& ids) override { calls.push_back("TableSet " + List(ids)); }
    void myCard(const std::vector<int>& ids, std::string_view action) override {
        calls.push_back("myCard " + List(ids) + " " + std::string(action));
        autoDiscard = true;
    }
    void moveCard(const std::vector<int>& ids, int slotId, std::string_view action) override {
        calls.push_back("moveCard " + List(ids) + " " + std::to_string(slotId) + " " + std::string(action));
    }
    std::vector<int> ChosenCards() const override { return chosen; }
    void LowerChosenCards() override {
        calls.push_back("LowerChosenCards");
        chosen.clear();
    }
    std::size_t PreparedCount() const override { return prepared; }
    bool HandHasCards() const override { return hasCards; }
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
        if (!dragging) {
            Settle();
        }
    }
    // The drag ends: what was held runs.
    void Settle() {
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
};

// The own player "an" at server seat `mySeat` and others around him.
inline cardtable::Player Seated(int seat, std::string name, std::int64_t gold = 100000, int owner = 0) {
    cardtable::Player player;
    player.seat = seat;
    player.id = 1000 + seat;
    player.nickName = std::move(name);
    player.gold = gold;
    player.owner = owner;
    return player;
}

// The Tiến Lên table scene on the scripted server, with the overlay and the scene loader.
class TienLenFixture : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kRoot = "TLMN";

    TienLenFixture() {
        cards::tienlen::RegisterTienLenScene();
        lobby::RegisterTableListScene();
        core::SessionState::UserName = "an";
        core::SessionState::CurrentGameCode = "1";
        core::SessionState::CurrentBet = "1000";
    }

    // Four players with the own one at server seat 0, between matches, in the state "waitStart".
    static cardtable::TableData FourPlayers(int mySeat = 0) {
        cardtable::TableData table;
        table.states = cardtable::TienLenStates();
        table.mySeat = mySeat;
        const char* names[] = {"an", "binh", "chi", "dung"};
        for (int seat = 0; seat < 4; ++seat) {
            const int sv = (mySeat < 0 ? seat : (mySeat + seat) % 4);
            table.players.push_back(Seated(sv, names[seat], 100000 + 1000 * seat, seat == 0 ? 1 : 0));
        }
        return table;
    }

    // Connects, answers GET_TABLE_DATA_EX with the table, loads the scene and waits for the table data. The
    // controller talks to the recording view unless `recordCards` is off (then the scene's own card views serve).
    cards::tienlen::TienLenController& Enter(const cardtable::TableData& table, bool recordCards = true) {
        Connect();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table](Frame& f) { cardtable::WriteTableData(f, table); });
        driver.LoadScene(kRoot);
        if (recordCards) {
            view = &driver.Get(kRoot).AddComponent<RecordingCardView>();
        }
        driver.Frames(1);
        EXPECT_TRUE(Until([&] { return Controller().players.has_value(); }));
        EXPECT_TRUE(Sync());
        return Controller();
    }

    cards::tienlen::TienLenController& Controller() {
        return driver.Component<cards::tienlen::TienLenController>(kRoot);
    }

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

    static std::string Seat(int view, const char* child) {
        return std::string(kRoot) + "/Seats/Seat" + std::to_string(view) + "/" + child;
    }
    static std::string Button(const char* name) { return std::string(kRoot) + "/StateButtons/" + name; }

    float RingFill(int view) { return driver.Component<ui::Image>(Seat(view, "TimeLeap")).FillAmount(); }

    bool ArrivedInTableList() {
        return Until([&] { return shell::QJSceneManager::SceneManager::Instance()->CurrentScene == "TableList"; });
    }

    RecordingCardView* view = nullptr;
};

} // namespace tienlentest
