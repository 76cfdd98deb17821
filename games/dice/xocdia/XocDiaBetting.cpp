// The stakes of the Xóc Đĩa table: chips on the gates, the dealer's sale of a gate, side bets between players.
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardTableFrames.h"

namespace games::dice::xocdia {

void XocDiaControler::OnSideBet(core::IncomingMessage& message) {
    const frames::SideBet bet = frames::ReadSideBet(message);
    (void)bet;
}

void XocDiaControler::OnSetPlayerAttr(core::IncomingMessage& message) {
    const cards::frames::PlayerAttr attr = cards::frames::ReadPlayerAttr(message);
    (void)attr;
}

void XocDiaControler::ShowSideBetSliders() {}

} // namespace games::dice::xocdia
