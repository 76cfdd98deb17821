#pragma once

#include "games/cards/tienlen/TienLenCardView.h"
#include "games/cards/tienlen/TienLenController.h"
#include "games/cards/tienlen/TienLenScene.h"
#include "games/cards/tienlen/TienLenUIControl.h"
#include "tests/games/cards/CardTableFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace tienlentest {

using cardtabletest::Code;
using cardtabletest::Frame;
using cardtabletest::FrameReader;
using cardtabletest::kNotice;
using cardtabletest::kToast;
using cardtabletest::Seated;
namespace cardtable = testsupport::cardtable;

// The Tiến Lên card views as the controller sees them. A held change waits while a drag is on.
class RecordingCardView : public cardtabletest::RecordingCardViewOf<cards::tienlen::TienLenCardView> {
public:
    std::size_t prepared = 0;
    bool hasCards = false;

    void ClearTable() override { calls.push_back("ClearTable"); }
    void DestroyDealFlights() override { calls.push_back("DestroyDealFlights"); }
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
    void LowerChosenCards() override {
        calls.push_back("LowerChosenCards");
        chosen.clear();
    }
    std::size_t PreparedCount() const override { return prepared; }
    bool HandHasCards() const override { return hasCards; }
};

struct TienLenTable {
    using Controller = cards::tienlen::TienLenController;
    static constexpr const char* kRoot = "TLMN";
    static constexpr const char* kGameCode = "1";
    static void RegisterScene() { cards::tienlen::RegisterTienLenScene(); }
};

// The Tiến Lên table scene on the scripted server.
class TienLenFixture : public cardtabletest::CardTableFixture<TienLenTable> {
protected:
    // Four players with the own one at server seat `mySeat`, between matches, in the state "waitStart".
    static cardtable::TableData FourPlayers(int mySeat = 0) {
        cardtable::TableData table = CardTableFixture::FourPlayers(mySeat);
        table.states = cardtable::TienLenStates();
        return table;
    }

    // Enters the table (see EnterWith). The controller talks to the recording view unless `recordCards` is off
    // (then the scene's own card views serve).
    cards::tienlen::TienLenController& Enter(const cardtable::TableData& table, bool recordCards = true) {
        return recordCards ? EnterRecording(table, view) : CardTableFixture::Enter(table);
    }

    RecordingCardView* view = nullptr;
};

} // namespace tienlentest
