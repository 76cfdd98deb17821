#include "core/net/CommandMessage.h"
#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "games/dice/taixiu/TXControl.h"
#include "games/dice/taixiu/TaiXiuMessages.h"
#include "platform/engine/Node.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace games::dice {
namespace {

// Key codes of the gates and the keypads; any other code is an amount key worth its code.
constexpr int kBackKey = -1;
constexpr int kCloseKey = -2;
constexpr int kConfirmKey = -3;
constexpr int kThousandsKey = 999;
constexpr int kFirstKeypad = 11;
constexpr int kSecondKeypad = 21;
constexpr int kGateTaiKey = 30;
constexpr int kGateXiuKey = 31;

// Counted on the entry as shown, separators included: 999,999,999 takes no further digit, and 999,999 is the
// last amount the thousands key multiplies.
constexpr std::size_t kMostDigitsShown = 11;
constexpr std::size_t kMostShownForThousands = 7;

} // namespace

void TXControl::OpenVirtualKeyBoard(int code) {
    if (phaseName != "bet") {
        return;
    }
    const int gate = static_cast<int>(TaiXiuBetState[kSelectedGate]);
    std::int64_t& amount = TaiXiuBetState[kTypedAmount];
    ui::Text* entry = TextAt(kEntryText + gate);
    const std::size_t shown = entry ? text::CodePointCount(entry->GetText()) : 0;
    switch (code) {
    case kBackKey:
        SetEntryAmount(amount / 10);
        return;
    case kThousandsKey:
        if (shown <= kMostShownForThousands) {
            SetEntryAmount(amount * 1000);
        }
        return;
    case kFirstKeypad:
        OpenEntry(keyPadOne.Get(), keyPadTwo.Get());
        return;
    case kSecondKeypad:
        OpenEntry(keyPadTwo.Get(), keyPadOne.Get());
        return;
    case kGateTaiKey:
    case kGateXiuKey:
        TaiXiuBetState[kSelectedGate] = code == kGateTaiKey ? taixiu::kTai : taixiu::kXiu;
        OpenEntry(keyPadOne.Get(), keyPadTwo.Get());
        return;
    case kCloseKey:
        CloseEntry();
        return;
    case kConfirmKey:
        CloseEntry();
        Bet(amount);
        return;
    default:
        break;
    }
    if (code >= 0 && code <= 9) {
        // At least, not exactly, eleven: an amount key of ten digits or more takes no digit either, so the
        // amount never outgrows the entry.
        if (shown < kMostDigitsShown) {
            SetEntryAmount(amount * 10 + code);
        }
        return;
    }
    SetEntryAmount(code);
}

void TXControl::SetEntryAmount(std::int64_t amount) {
    TaiXiuBetState[kTypedAmount] = amount;
    SetText(kEntryText + static_cast<int>(TaiXiuBetState[kSelectedGate]), core::NetworkHub::FormatMoney(amount, true));
}

void TXControl::OpenEntry(engine::Node* shown, engine::Node* hidden) {
    if (shown) {
        shown->SetActive(true);
    }
    if (hidden) {
        hidden->SetActive(false);
    }
    TaiXiuBetState[kTypedAmount] = 0;
    SetText(kEntryText + static_cast<int>(TaiXiuBetState[kSelectedGate]), "0");
}

void TXControl::CloseEntry() {
    SetText(kEntryText + taixiu::kTai, std::string(kNoEntryText));
    SetText(kEntryText + taixiu::kXiu, std::string(kNoEntryText));
    HideKeypads();
}

void TXControl::HideKeypads() {
    for (engine::Node* keypad : {keyPadOne.Get(), keyPadTwo.Get()}) {
        if (keypad) {
            keypad->SetActive(false);
        }
    }
}

void TXControl::Bet(std::int64_t amount) {
    if (!core::NetworkHub::Client()) {
        return;
    }
    // The gate goes with the bet: a gate chosen while the bet is on its way does not take its amount.
    betsWaiting_.push_back({amount, static_cast<int>(TaiXiuBetState[kSelectedGate])});
    if (!betAwaited_) {
        SendNextBet();
    }
}

void TXControl::SendNextBet() {
    core::GameClient* client = core::NetworkHub::Client();
    if (!client || betsWaiting_.empty()) {
        betsWaiting_.clear();
        return;
    }
    const WaitingBet bet = betsWaiting_.front();
    betsWaiting_.pop_front();
    betAwaited_ = true;
    client->Send(
        taixiu::WriteBet(bet.amount, bet.gate), *this,
        [this, bet](core::IncomingMessage& /*reply*/) {
            betAwaited_ = false;
            OnBetAccepted(bet.amount, bet.gate);
            SendNextBet();
        },
        core::Reply::Awaited, core::Loading::Shown,
        [this](int /*status*/, const std::string& /*text*/) {
            betAwaited_ = false;
            SendNextBet();
        });
}

// Each gate's text shows that gate's own total, so a player on both gates sees each stake where it lies.
void TXControl::OnBetAccepted(std::int64_t amount, int gate) {
    matchOwnTotal += amount;
    std::int64_t& ownBet = TaiXiuBetState[kOwnBet + gate];
    ownBet += amount;
    SetText(kOwnBetText + gate, core::NetworkHub::FormatMoney(ownBet));
}

} // namespace games::dice
