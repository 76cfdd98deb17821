#pragma once

#include "core/session/SessionState.h"
#include "games/cards/phom/PhomCardView.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomScene.h"
#include "games/cards/phom/PhomUIControl.h"
#include "lobby/tables/TableListScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneServiceTemplates.h"
#include "shell/ui/PopupManager.h"
#include "tests/shell/overlay/OverlayFixture.h"
#include "tests/support/CardTableFrames.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace phomtest {

using overlaytest::Code;
using overlaytest::Frame;
using overlaytest::FrameReader;
namespace cardtable = testsupport::cardtable;

inline constexpr const char* kToast = "(singleton) PopupManager/Toast/Board/Text";
inline constexpr const char* kNotice = "(singleton) PopupManager/ChildNotification/Board/Content";

// The state ids of cardtable::PhomStates.
enum State { kEat = 2, kTake = 3, kRemove = 4, kDrop = 5, kWait = 6 };

// The card views as the controller sees them: every call is written down, and the hand's answers are set by
// the test. A held change waits while a drag is on or the hand is not ready.
class RecordingPhomView : public engine::Component, public cards::phom::PhomCardView {
public:
    std::vector<std::string> calls;
    std::vector<int> chosen;
    std::size_t handSize = 0;
    bool dragging = false;
    bool autoDiscard = true;
    bool drawSettled = false;
    std::function<void()> held;

    void ClearForNewMatch() override { calls.push_back("ClearForNewMatch"); }
    void ClearAfterGameOver() override { calls.push_back("ClearAfterGameOver"); }
    void CrDevideCardForMe(const std::vector<int>& ids, bool isReconnect) override {
        calls.push_back("DealMe " + List(ids) + (isReconnect ? " reconnect" : ""));
        handSize = ids.size();
    }
    void CrDevideCardForOtherPlayer(int viewSeat) override { calls.push_back("Deal " + std::to_string(viewSeat)); }
    void ShowFaceDownHand(int viewSeat) override { calls.push_back("FaceDown " + std::to_string(viewSeat)); }
    void LayDiscards(int viewSeat, const std::vector<int>& ids) override {
        calls.push_back("Discards " + std::to_string(viewSeat) + " " + List(ids));
    }
    void LayMelds(int viewSeat, const std::vector<int>& ids) override {
        calls.push_back("Melds " + std::to_string(viewSeat) + " " + List(ids));
    }
    void TransferDiscard(int from, int to) override {
        calls.push_back("Transfer " + std::to_string(from) + " " + std::to_string(to));
    }
    void myCard(const std::vector<int>& ids, std::string_view action, int viewSeat, int index) override {
        calls.push_back("myCard " + List(ids) + " " + std::string(action) + " " + std::to_string(viewSeat) + " " +
                        std::to_string(index));
        autoDiscard = true;
    }
    void moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone) override {
        calls.push_back("moveCard " + List(ids) + " " + std::to_string(fromSeat) + " " + std::to_string(toSeat) + " " +
                        std::to_string(fromZone) + " " + std::to_string(toZone));
    }
    std::vector<int> ChosenCards() const override { return chosen; }
    std::size_t HandSize() const override { return handSize; }
    bool IsDragging() const override { return dragging; }
    void SetDragging(bool value) override { dragging = value; }
    bool IsAutoDiscard() const override { return autoDiscard; }
    void SetIsAutoDiscard(bool value) override { autoDiscard = value; }
    void SetDrawSettled() override {
        calls.push_back("DrawSettled");
        drawSettled = true;
    }
    void ClearPendingHandAction() override {
        calls.push_back("ClearPending");
        held = {};
    }
    void RunWhenHandSettled(std::function<void()> action) override {
        calls.push_back("RunWhenHandSettled");
        held = std::move(action);
        if (!dragging && drawSettled) {
            Settle();
        }
    }
    // The drag ends and the draw has settled: what was held runs.
    void Settle() {
        dragging = false;
        drawSettled = true;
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

inline cardtable::Player Seated(int seat, std::string name, std::int64_t gold = 100000, int owner = 0) {
    cardtable::Player player;
    player.seat = seat;
    player.id = 1000 + seat;
    player.nickName = std::move(name);
    player.gold = gold;
    player.owner = owner;
    return player;
}

// The Phỏm table scene on the scripted server, with the overlay and the scene loader.
class PhomFixture : public overlaytest::OverlayFixture {
protected:
    static constexpr const char* kRoot = "Phom";

    PhomFixture() {
        cards::phom::RegisterPhomScene();
        lobby::RegisterTableListScene();
        core::SessionState::UserName = "an";
        core::SessionState::CurrentGameCode = "0";
        core::SessionState::CurrentBet = "1000";
        core::SessionState::CurrentPlace = "TableList";
    }

    // Four players with the own one at server seat `mySeat` (negative: watching), between matches.
    static cardtable::TableData FourPlayers(int mySeat = 0) {
        cardtable::TableData table;
        table.states = cardtable::PhomStates();
        table.state = kWait;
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
    cards::phom::PhomController& Enter(const cardtable::TableData& table, bool recordCards = true) {
        Connect();
        LoadOverlayInLobby();
        shell::PopupManager::Instance();
        server.Expect(Code("GET_TABLE_DATA_EX")).Reply([table](Frame& f) { cardtable::WriteTableData(f, table); });
        driver.LoadScene(kRoot);
        if (recordCards) {
            view = &driver.Get(kRoot).AddComponent<RecordingPhomView>();
        }
        driver.Frames(1);
        EXPECT_TRUE(Until([&] { return Controller().players.has_value(); }));
        EXPECT_TRUE(Sync());
        return Controller();
    }

    cards::phom::PhomController& Controller() { return driver.Component<cards::phom::PhomController>(kRoot); }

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
    void PushMove(const std::vector<int>& cards, int fromSeat, int fromZone, int toSeat, int toZone, int index = 0) {
        Push("MOVE", [&](Frame& f) { cardtable::WritePhomMove(f, cards, fromSeat, fromZone, toSeat, toZone, index); });
    }

    static std::string Seat(int view, const char* child) {
        return std::string(kRoot) + "/Seats/Seat" + std::to_string(view) + "/" + child;
    }
    static std::string Button(const char* name) { return std::string(kRoot) + "/StateButtons/" + name; }

    RecordingPhomView* view = nullptr;
};

} // namespace phomtest
