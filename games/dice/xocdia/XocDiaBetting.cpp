// The stakes of the Xóc Đĩa table: chips on the gates, the dealer's sale of a gate, side bets between players.
// The client sends what the player does and shows a stake only when the server announces it.
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/TableWidgets.h"
#include "games/dice/xocdia/XocDiaMoney.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/UiSound.h"

#include <string>
#include <utility>

namespace games::dice::xocdia {
namespace {

using cards::At;
using cards::SetShown;

// The widgets of side bets are found by adding the seat to a base index. Any other seat would
// reach a widget with another use: 13 + 0, for example, is the panel of an incoming offer.
bool IsSideSeat(int viewSeat) {
    return viewSeat >= 1 && viewSeat <= 6;
}

// Gate 0 is even and any other value odd. The form with the line break is for the small marks
// beside the seats, the one with spaces for a running sentence.
const char* SideName(int gate, bool lineBreak) {
    if (lineBreak) {
        return gate != 0 ? "LẺ\n" : "CHẴN\n";
    }
    return gate != 0 ? " LẺ " : " CHẴN ";
}

} // namespace

// Splits a stake into chips of 20, 10, 5 and 1 table bets, with a last chip for what is left below
// one. With a table bet of 100, an amount of 3750 gives 2000, 1000, 500, 100, 100 and 50. A table
// bet or an amount below 1 gives the amount back as a single chip, which also keeps the loops from
// running with a step of zero.
std::vector<std::int64_t> SplitChips(std::int64_t amount, float tableBet) {
    const auto u = static_cast<std::int64_t>(tableBet);
    if (u < 1 || amount < 1) {
        return {amount};
    }
    std::vector<std::int64_t> chips;
    std::int64_t rest = amount;
    // Above 20 units the big chips come first, so the chips always add up to the amount.
    while (rest >= 20 * u) {
        chips.push_back(20 * u);
        rest -= 20 * u;
    }
    if (rest >= 10 * u) {
        chips.push_back(10 * u);
        rest -= 10 * u;
    }
    if (rest >= 5 * u) {
        chips.push_back(5 * u);
        rest -= 5 * u;
    }
    for (; rest >= u; rest -= u) {
        chips.push_back(u);
    }
    if (rest > 0) {
        chips.push_back(rest);
    }
    return chips;
}

// ---- The player's actions ----

void XocDiaControler::changeBet(int index) {
    // A toggle also reports being switched off, so the choice changes only when the chip at this
    // index is on. Without that test the chip just left could be chosen again.
    ui::Toggle* chip = At(betTogList, index);
    if (index != selectedChip && chip && chip->IsOn()) {
        selectedChip = index;
    }
}

// Sends the stake in units of the table bet, not in gold. The units are written before the gate.
void XocDiaControler::SendBet(int gate, std::int16_t units) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage bet("BET");
        bet.WriteHeader();
        bet.WriteShort(units);
        bet.WriteByte(gate);
        // Nothing is done with the reply: chips and sums change when the server announces the
        // stake, in OnSetPlayerAttr.
        client->Send(
            std::move(bet), *this, [](core::IncomingMessage&) {}, core::Reply::Awaited, core::Loading::Hidden);
    }
    hasBet = true;
}

void XocDiaControler::doBet(int gate) {
    // The range check protects the lookup in XocDiaChipUnits, since selectedChip need not name a
    // chip.
    if (!frames::IsGate(gate) || selectedChip < 0 || selectedChip >= static_cast<int>(XocDiaChipUnits.size())) {
        return;
    }
    const std::int16_t units = XocDiaChipUnits[static_cast<std::size_t>(selectedChip)];
    SendBet(gate, units);
    matchBets[gate] += units;
}

// Stakes a given number of units, used for repeating and doubling. The message carries a 16-bit
// number, so larger counts are turned away before the cast could change them.
void XocDiaControler::doBet(int gate, std::int64_t units) {
    if (!frames::IsGate(gate) || units < 1 || units > INT16_MAX) {
        return;
    }
    SendBet(gate, static_cast<std::int16_t>(units));
    // matchBets keeps the units staked per gate. A stake on a gate already recorded is added only
    // while the total stays within 20: 12 and 8 become 20, while 12 and 9 leave the record at 12.
    auto entry = matchBets.find(gate);
    if (entry == matchBets.end()) {
        matchBets[gate] = units;
    } else if (entry->second + units <= 20) {
        entry->second += units;
    }
}

void XocDiaControler::doAction(const std::string& action) {
    core::GameClient* client = core::NetworkHub::Client();
    // Rebet and betx2 set unbetCount back to zero first, even when they then return without
    // staking. Each has its own counter and is refused once that has gone up.
    if (action == "rebet") {
        unbetCount = 0;
        if (rebetCount >= 1 || lastMatchBets.empty()) {
            return;
        }
        // An existing stake is taken back first, so that the server gets the earlier match's
        // stakes in place of the current ones.
        if (hasBet) {
            if (client) {
                core::CommandMessage unbet("UNBET");
                unbet.WriteHeader();
                client->Send(std::move(unbet), core::Loading::Shown);
            }
            hasBet = false;
        }
        for (const auto& [gate, units] : lastMatchBets) {
            doBet(gate, units);
        }
        ++rebetCount;
    } else if (action == "betx2") {
        unbetCount = 0;
        if (betx2Count > 0) {
            return;
        }
        // The loop runs over a copy, because doBet writes to matchBets. The copy holds the stakes
        // as they were before doubling, so a gate with 5 units is sent 5 more.
        const std::map<int, std::int64_t> staked = matchBets;
        for (const auto& [gate, units] : staked) {
            doBet(gate, units);
        }
        ++betx2Count;
    } else if (action == "unbet") {
        // The counter goes up in the reply below and not at the click, so only answered requests
        // count. After three of them the action is refused until a rebet or a betx2 sets the
        // counter back.
        if (unbetCount > 2) {
            return;
        }
        // Texts 11 to 16 are the player's own stakes, one for each gate. They are emptied at once,
        // without waiting for the server's answer.
        for (int index = 11; index <= 16; ++index) {
            if (ui::Text* text = TextAt(index)) {
                text->SetText("");
            }
        }
        matchBets.clear();
        if (client) {
            core::CommandMessage unbet("UNBET");
            unbet.WriteHeader();
            client->Send(
                std::move(unbet), *this, [this](core::IncomingMessage&) { ++unbetCount; }, core::Reply::Awaited,
                core::Loading::Shown);
        }
    } else if (action == "buyGate") {
        if (client) {
            core::CommandMessage buy("BUY_GATE");
            buy.WriteHeader();
            // Buys the gate that the latest sell_gate announcement stored in soldGate.
            buy.WriteByte(soldGate);
            client->Send(std::move(buy), core::Loading::Shown);
        }
    }
}

void XocDiaControler::doSellGate(int gate) {
    if (core::GameClient* client = core::NetworkHub::Client()) {
        core::CommandMessage sell("SELL_GATE");
        sell.WriteHeader();
        sell.WriteByte(gate);
        client->Send(std::move(sell), core::Loading::Shown);
    }
}

// ---- Side bets ----

void XocDiaControler::ShowSideBetSliders() {
    // Without a table bet a side bet has no unit to count in.
    if (tableBet < 1) {
        return;
    }
    // Each seat has a slider at s - 1, an amount text at 23 + s and a panel at 6 + s. The dealer's
    // seat and empty seats are left out.
    for (int s = 1; s <= 6; ++s) {
        if (s == kDealerSeat || !seatTaken[static_cast<std::size_t>(s)]) {
            continue;
        }
        if (ui::Slider* bar = At(slider, s - 1)) {
            // Old listeners go first: otherwise each call would add another, and setting the
            // limits could call them. The start value is set without notice for the same reason,
            // so the text is written separately below.
            bar->onValueChanged.RemoveAllListeners();
            bar->SetMinValue(tableBet);
            bar->SetMaxValue(20 * tableBet);
            bar->SetValueWithoutNotify(tableBet);
            bar->onValueChanged.Connect(*this, [this, s](float value) {
                if (ui::Text* text = TextAt(23 + s)) {
                    text->SetText(core::NetworkHub::FormatShortMoney(value));
                }
                // One amount is shared by all the sliders, so the slider moved last decides what
                // the next offer carries.
                sideBetAmount = static_cast<std::int64_t>(value);
            });
        }
        if (ui::Text* text = TextAt(23 + s)) {
            text->SetText(core::NetworkHub::FormatShortMoney(tableBet));
        }
        SetShown(NodeAt(sellBuyList, 6 + s), true);
    }
}

// The code holds seat and side in one number: 3 offers even to seat 3, 13 offers odd to the same
// seat. Codes such as 10 or 7 give a seat outside 1 to 6 and are dropped.
void XocDiaControler::sendSideBet(int code) {
    const int s = code < 10 ? code : code % 10;
    const int gate = code > 9 ? 1 : 0;
    core::GameClient* client = core::NetworkHub::Client();
    if (!IsSideSeat(s) || tableBet < 1 || !client) {
        return;
    }
    // If no slider was moved, the amount may be below one table bet. It is raised to the table
    // bet, so the offer counts one unit. A slider at 5000 with a table bet of 1000 gives 5 units.
    if (tableBet > static_cast<float>(sideBetAmount)) {
        sideBetAmount = static_cast<std::int64_t>(tableBet);
    }
    const auto units = static_cast<std::int64_t>(static_cast<float>(sideBetAmount) / tableBet);
    sideBetAmount = units;
    core::CommandMessage offer("SIDE_BET");
    offer.WriteHeader();
    offer.WriteByte(1);
    // Seats are numbered from this player's view, so the seat is turned into the server's slot
    // before it is sent.
    offer.WriteByte(ToServerSlot(s));
    offer.WriteShort(static_cast<int>(units));
    offer.WriteByte(gate);
    client->Send(
        std::move(offer), *this,
        [this, s](core::IncomingMessage&) {
            // The confirmation waits for the reply. Then the mark beside the seat replaces the
            // panel with the slider.
            if (ui::Text* text = TextAt(17 + s)) {
                text->SetText("Đã gửi yêu cầu.");
            }
            SetShown(NodeAt(sellBuyList, 13 + s), true);
            SetShown(NodeAt(sellBuyList, 6 + s), false);
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// Answers an offer by sending back the record that OnSideBet prepared: type, slot, units and gate.
// The field betId carries the units, as the product with the table bet in the reply shows.
void XocDiaControler::sendSideBet(const SideBetInfo& answer) {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    core::CommandMessage message("SIDE_BET");
    message.WriteHeader();
    message.WriteByte(answer.type);
    message.WriteByte(answer.slotId);
    message.WriteShort(answer.betId);
    message.WriteByte(answer.gateId);
    client->Send(
        std::move(message), *this,
        [this, answer](core::IncomingMessage&) {
            // The view seat is worked out when the reply arrives, from the answer that the lambda
            // captured by value. A later offer may have replaced pendingSideBet by then.
            const int v = ToViewSlot(answer.slotId);
            if (!IsSideSeat(v)) {
                return;
            }
            if (ui::Text* text = TextAt(17 + v)) {
                text->SetText("Cược " + std::string(SideName(answer.gateId, true)) +
                              std::to_string(static_cast<std::int64_t>(tableBet) * answer.betId) + " Gold");
            }
            SetShown(NodeAt(sellBuyList, 13 + v), true);
            // Nodes 7 to 12 are the slider panels of all six seats, so one accepted bet closes
            // every one of them.
            for (int s = 7; s <= 12; ++s) {
                SetShown(NodeAt(sellBuyList, s), false);
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

// The offer's panel closes in both cases. Accepting sends the stored answer; refusing sends
// nothing and only hides the panel beside the one who made the offer.
void XocDiaControler::acceptSideBet(int accept) {
    SetShown(NodeAt(sellBuyList, 13), false);
    if (accept != 0) {
        sendSideBet(pendingSideBet);
        return;
    }
    const int v = ToViewSlot(pendingSideBet.slotId);
    if (IsSideSeat(v)) {
        SetShown(NodeAt(sellBuyList, 6 + v), false);
    }
}

// Kind 1 is an offer that this player may answer. Other kinds are shown as a mark beside the seat,
// with the amount worked out as units times the table bet.
void XocDiaControler::OnSideBet(core::IncomingMessage& message) {
    const frames::SideBet bet = frames::ReadSideBet(message);
    const int s = RecordSeatOf(bet.svSlot);
    const std::string amount = std::to_string(static_cast<std::int64_t>(tableBet) * bet.units);
    if (bet.kind == 1) {
        // A slot without a seat gives a negative number, which must not reach PlayerAt. The offer
        // is then shown without a name.
        const cards::TablePlayerRecord* offerer = s >= 0 ? PlayerAt(s) : nullptr;
        if (ui::Text* text = TextAt(17)) {
            text->SetText((offerer ? offerer->NickName() : std::string()) + " cược biên" + SideName(bet.gate, false) +
                          amount + " Gold");
        }
        SetShown(NodeAt(sellBuyList, 13), true);
        // The answer is prepared with type 2 for acceptSideBet. There is room for one offer only,
        // so a newer one takes the place of an unanswered one.
        pendingSideBet = {2, bet.svSlot, static_cast<std::int16_t>(bet.units), bet.gate};
        return;
    }
    // The marks stand beside seats 1 to 6; a seat no player holds has none.
    if (!IsSideSeat(s)) {
        engine::Log::Warning("A side bet for no seat beside the table: " + std::to_string(bet.svSlot));
        return;
    }
    if (ui::Text* text = TextAt(17 + s)) {
        text->SetText("Nhận " + std::string(SideName(bet.gate, true)) + amount + " Gold");
    }
    SetShown(NodeAt(sellBuyList, 13 + s), true);
}

// ---- Stakes announced by the server ----

void XocDiaControler::OnSetPlayerAttr(core::IncomingMessage& message) {
    // Handles four announcements: bet, unbet, sell_gate and buy_gate. The slot in the message is
    // the server's, while chips and labels use the view seat, so both are kept at hand.
    const cards::frames::PlayerAttr attr = cards::frames::ReadPlayerAttr(message);
    const bool own = attr.svSlot == mySvSlot;
    const int seat = ToViewSlot(attr.svSlot);
    if (attr.attribute == "bet") {
        shell::PlayUiSound(shell::SoundType::Card_Tai_Xiu_Bet);
        frames::Stake stake;
        if (!frames::ParseStake(attr.value, stake) || !frames::IsGate(stake.gate) || stake.amount < 1) {
            return;
        }
        // For the player's own stake the balance is lowered from the number in its text, so the
        // text itself serves as the running value.
        if (own) {
            if (ui::Text* balance = At(balanceTextList, 7)) {
                balance->SetText(core::NetworkHub::FormatThousands(
                    std::to_string(money::MoneyOrZero(balance->GetText()) - stake.amount)));
            }
        }
        // The stake is booked chip by chip, so the sums grow by exactly what is laid on the table.
        // Text 5 + gate is the gate's total and 11 + gate the player's own share of it.
        for (std::int64_t chip : SplitChips(stake.amount, tableBet)) {
            AddToText(5 + stake.gate, chip);
            if (own) {
                AddToText(11 + stake.gate, chip);
            }
            PlaceChip(stake.gate, money::UnitsOf(chip, tableBet), seat);
        }
    } else if (attr.attribute == "unbet") {
        for (const frames::Stake& stake : frames::ParseStakes(attr.value)) {
            std::vector<GateChipInfo>& chips = gateChipLists[stake.gate];
            for (auto chip = chips.begin(); chip != chips.end();) {
                if (chip->slotID == seat) {
                    // The chip is sent off before its entry is erased, since the entry holds the
                    // reference. The loop goes on from the iterator that erase returns, because
                    // the old one is no longer valid.
                    FlyAway(chip->rtf.Get(), chip->slotID, 1, 0.5f);
                    chip = chips.erase(chip);
                } else {
                    ++chip;
                }
            }
            AddToText(5 + stake.gate, -stake.amount);
        }
        // The player's balance is copied from the text of seat 0, which undoes the deductions made
        // in the bet branch.
        if (own) {
            ui::Text* seatBalance = At(balanceTextList, 0);
            if (ui::Text* balance = At(balanceTextList, 7); balance && seatBalance) {
                balance->SetText(seatBalance->GetText());
            }
            for (int index = 11; index <= 16; ++index) {
                if (ui::Text* text = TextAt(index)) {
                    text->SetText("");
                }
            }
            hasBet = false;
        }
    } else if (attr.attribute == "sell_gate") {
        const std::optional<std::int64_t> gate = money::WholeNumber(attr.value);
        // Only a main gate is sold.
        if (!gate || (*gate != 0 && *gate != 1)) {
            return;
        }
        soldGate = static_cast<int>(*gate);
        ShowStatus(soldGate != 0 ? "Nhà cái bán lẻ" : "Nhà cái bán chẵn");
        // Selling a main gate clears the two side gates that belong to it: 4 and 5 for odd, 2 and
        // 3 for even. For odd these are texts 9 and 10 with the totals and 15 and 16 with the
        // player's own stakes.
        for (int side : soldGate != 0 ? std::array<int, 2>{4, 5} : std::array<int, 2>{2, 3}) {
            for (int index : {5 + side, 11 + side}) {
                if (ui::Text* text = TextAt(index)) {
                    text->SetText("");
                }
            }
            for (const GateChipInfo& chip : gateChipLists[side]) {
                FlyAway(chip.rtf.Get(), chip.slotID, 1, 0.5f);
            }
            // The list is emptied only after the loop, which still needs the entries to send their
            // chips away.
            gateChipLists[side].clear();
        }
    } else if (attr.attribute == "buy_gate") {
        gateBought = true;
        // buyerSlot keeps the server's slot, while the label and the mark below are found by the
        // view seat.
        buyerSlot = attr.svSlot;
        if (ui::Text* label = At(moneyErnedTxtList, 7 + seat)) {
            label->SetText(soldGate != 0 ? "MUA LẺ" : "MUA CHẴN");
            label->GetNode().SetActive(true);
        }
        SetShown(NodeAt(sellBuyList, seat), true);
        SetButtonShown(3, false);
    }
}

} // namespace games::dice::xocdia
