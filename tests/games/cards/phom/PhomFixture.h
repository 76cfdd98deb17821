#pragma once

#include "games/cards/phom/PhomCardView.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomScene.h"
#include "games/cards/phom/PhomUIControl.h"
#include "tests/games/cards/CardTableFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace phomtest {

using cardtabletest::Code;
using cardtabletest::Frame;
using cardtabletest::FrameReader;
using cardtabletest::kNotice;
using cardtabletest::kToast;
using cardtabletest::Seated;
namespace cardtable = testsupport::cardtable;

// The state ids of cardtable::PhomStates.
enum State { kEat = 2, kTake = 3, kRemove = 4, kDrop = 5, kWait = 6 };

// The Phỏm card views as the controller sees them. A held change waits while a drag is on or the own draw has
// not settled.
class RecordingPhomView : public cardtabletest::RecordingCardViewOf<cards::phom::PhomCardView> {
public:
    std::size_t handSize = 0;
    bool drawSettled = false;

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
    std::size_t HandSize() const override { return handSize; }
    void SetDragging(bool value) override { dragging = value; }
    void SetDrawSettled() override {
        calls.push_back("DrawSettled");
        drawSettled = true;
    }
    // The drag ends and the draw has settled: what was held runs.
    void Settle() override {
        drawSettled = true;
        RecordingCardViewOf::Settle();
    }

protected:
    bool Settled() const override { return !dragging && drawSettled; }
};

struct PhomTable {
    using Controller = cards::phom::PhomController;
    static constexpr const char* kRoot = "Phom";
    static constexpr const char* kGameCode = "0";
    static void RegisterScene() { cards::phom::RegisterPhomScene(); }
};

// The Phỏm table scene on the scripted server, entered from the table list.
class PhomFixture : public cardtabletest::CardTableFixture<PhomTable> {
protected:
    PhomFixture() { core::SessionState::CurrentPlace = "TableList"; }

    // Four players with the own one at server seat `mySeat` (negative: watching), between matches.
    static cardtable::TableData FourPlayers(int mySeat = 0) {
        cardtable::TableData table = CardTableFixture::FourPlayers(mySeat);
        table.states = cardtable::PhomStates();
        table.state = kWait;
        return table;
    }

    // Enters the table (see EnterWith). The controller talks to the recording view unless `recordCards` is off
    // (then the scene's own card views serve).
    cards::phom::PhomController& Enter(const cardtable::TableData& table, bool recordCards = true) {
        return recordCards ? EnterRecording(table, view) : CardTableFixture::Enter(table);
    }

    void PushMove(const std::vector<int>& cards, int fromSeat, int fromZone, int toSeat, int toZone, int index = 0) {
        Push("MOVE", [&](Frame& f) { cardtable::WritePhomMove(f, cards, fromSeat, fromZone, toSeat, toZone, index); });
    }

    RecordingPhomView* view = nullptr;
};

} // namespace phomtest
