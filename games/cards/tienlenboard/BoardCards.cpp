// The own hand of the board as the server changes it, the board section, and the three play requests.
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardWidgets.h"

#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/tienlen/TienLenFrames.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace cards::tienlenboard {

using widgets::At;
using widgets::SetShown;
// Reads the section at once, which moves the message on to whatever follows it, and returns the
// work on the table as a function to be run later. That function holds a plain `this`, so the
// manager must outlive it; seats are mapped with the state at the time it runs.
std::function<void()> BoardManager::ReadBoardSection(core::IncomingMessage& message, bool animate) {
    std::vector<tienlen::frames::BoardEntry> board = tienlen::frames::ReadBoard(message);
    return [this, board = std::move(board), animate] {
        for (const tienlen::frames::BoardEntry& entry : board) {
            const int view = ToViewSlot(entry.svSlot);
            if (!IsSeat(view)) {
                engine::Log::Warning("A board of a seat outside the table: " + std::to_string(entry.svSlot));
                continue;
            }
            for (const tienlen::frames::BoardZone& zone : entry.zones) {
                // A negative count marks a zone whose card ids are used. They replace the own hand
                // only for the player's own seat in a running match; any other such zone is passed
                // over.
                if (zone.count < 0) {
                    if (mySvSlot >= 0 && entry.svSlot == mySvSlot && matchRunning) {
                        const std::vector<int> ids = frames::CardIdsOnly(zone.cards, "The own hand");
                        animate ? flipCards(ids) : setMyCard(ids);
                    }
                    continue;
                }
                // With no seat of one's own, the entry of server seat 0 uncovers the cards of
                // `player0CardList`.
                if (mySvSlot < 0) {
                    if (entry.svSlot == 0) {
                        for (const auto& card : player0CardList) {
                            SetShown(card.Get(), true);
                        }
                    }
                } else if (view > 0 && zone.count > 0 && !animate) {
                    // These lists start with the first other seat, so view seat 1 uses index 0.
                    SetShown(At(backCards, view - 1), true);
                    if (ui::Text* count = At(cardCountList, view - 1)) {
                        count->SetText(std::to_string(zone.count));
                    }
                }
            }
        }
    };
}

// The chosen cards go as they are, none included: the server judges the play.
void BoardManager::FireCard() {
    core::CommandMessage fire("FIRE_CARD");
    fire.WriteHeader();
    fire.WriteByteList(SelectedIds());
    SendPlay(std::move(fire));
}

void BoardManager::PassTurn() {
    core::CommandMessage pass("PASS_TURN");
    pass.WriteHeader();
    SendPlay(std::move(pass));
}

void BoardManager::sortCard() {
    core::CommandMessage sort("SORT_CARD");
    sort.WriteHeader();
    // The flag is set when the reply arrives, not when the request is sent.
    SendPlay(std::move(sort), [this](core::IncomingMessage&) { sortPending = true; });
}

// Three bytes stand before the card list; they are read and dropped, because skipping these reads
// would make the list start at the wrong byte.
std::vector<int> BoardManager::ReadSortedHand(core::IncomingMessage& message) {
    message.ReadByte();
    message.ReadByte();
    message.ReadByte();
    return frames::CardIdsOnly(message.ReadByteList(), "A sorted hand");
}

} // namespace cards::tienlenboard
