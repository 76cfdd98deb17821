// The seven seats of the Xóc Đĩa table: where each player sits (the own player at the bottom, the dealer at the
// top middle), seats that fill and empty, the dealer who moves to the dealer's seat, balances, chat bubbles.
#include "games/dice/xocdia/XocDiaControler.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/TableWidgets.h"
#include "lobby/social/ChatLine.h"
#include "lobby/social/PlayerProfileMessages.h"
#include "lobby/social/SeatChatBubble.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/ui/UiSound.h"

#include <optional>
#include <string>
#include <utility>

namespace games::dice::xocdia {
namespace {

constexpr int kSeatsToTry[] = {1, 2, 4, 5, 6};

// Gives the full amount with thousands separators, worked out on the whole 64-bit number.
std::string Separated(std::int64_t value) {
    return core::NetworkHub::FormatThousands(std::to_string(value));
}

// The amount passes through a float, which holds whole numbers exactly only up to 2^24: 16,777,217
// arrives as 16,777,216. Use this for the abbreviated text only, never for a value that is stored
// or compared.
std::string Short(std::int64_t value) {
    return core::NetworkHub::FormatShortMoney(static_cast<float>(value), true);
}

using cards::At;
using cards::SetShown;

} // namespace

// Picks the view seat for a server slot without reserving it; the caller sets seatTaken. The
// choices run from the rotated seat, through seat 0 while the own player has no slot, to the first
// free entry of kSeatsToTry. A slot outside 0 to kSeats - 1 gives -1.
int XocDiaControler::SeatFor(int svSlot, bool dealer) const {
    if (svSlot < 0 || svSlot >= kSeats) {
        return -1;
    }
    const int v = RotateSlot(svSlot);
    // When someone else deals, the dealer goes to the dealer's seat whether or not it is taken.
    if (dealer && !IsDealer()) {
        return kDealerSeat;
    }
    // A rotated slot that lands on the dealer's seat is not used here, so an ordinary player is
    // sent on to the other seats.
    if (v != kDealerSeat && !seatTaken[static_cast<std::size_t>(v)]) {
        return v;
    }
    if (mySvSlot < 0 && !seatTaken[0]) {
        return 0;
    }
    for (int seat : kSeatsToTry) {
        if (!seatTaken[static_cast<std::size_t>(seat)]) {
            return seat;
        }
    }
    // With nothing else free the rotated seat is returned although it may be occupied, so a caller
    // has to check for a record there before storing one.
    return v;
}

// A seat without a record gives 0, which is also a valid slot number, so the result tells
// something only for an occupied seat.
int XocDiaControler::ToServerSlot(int viewSeat) const {
    const cards::TablePlayerRecord* record = PlayerAt(viewSeat);
    return record ? record->SvSlotId() : 0;
}

// Resets the display and the per-seat state, then rebuilds both from the records. With clearOnly
// the seats stay blank, but the records in players are kept, so a later call can draw them again.
void XocDiaControler::RedrawSeats(bool clearOnly) {
    for (int seat = 0; seat < kSeats; ++seat) {
        seatTaken[static_cast<std::size_t>(seat)] = false;
        SetShown(At(infoObjectList, seat), false);
        seatChips[static_cast<std::size_t>(seat)] = 0;
        SetShown(At(ownerList, seat), false);
    }
    if (clearOnly || !players) {
        return;
    }
    for (const auto& [seat, record] : *players) {
        ShowSeatPlayer(record);
        seatTaken[static_cast<std::size_t>(seat)] = true;
    }
}

// Draws one record at the seat it names. It sets seatChips, the starting value of the next balance
// count-up, but not seatTaken, which the callers set themselves.
void XocDiaControler::ShowSeatPlayer(const cards::TablePlayerRecord& record) {
    const int seat = record.SlotId();
    if (!IsSeat(seat)) {
        return;
    }
    if (ui::Image* avatar = At(avatarsList, seat)) {
        const auto id = static_cast<std::int32_t>(record.PlayerId());
        StartRoutine(core::NetworkHub::LoadImage(
            *avatar, std::string(core::NetworkHub::BuiltInAvatarPrefix) + std::to_string(id),
            record.SvSlotId() == mySvSlot));
    }
    SetShown(At(infoObjectList, seat), true);
    seatChips[static_cast<std::size_t>(seat)] = record.ChipBalance();
    if (ui::Text* balance = At(balanceTextList, seat)) {
        // Seat 0 shows the full amount, the other seats the abbreviated one.
        balance->SetText(seat == 0 ? Separated(record.ChipBalance()) : Short(record.ChipBalance()));
    }
    if (ui::Text* nick = At(nickNameTextList, seat)) {
        nick->SetText(core::NetworkHub::Ellipsize(record.NickName(), 10));
    }
    SetShown(At(ownerList, seat), record.IsOwner());
}

// Clears the display and frees the seat for SeatFor. The record in players and the amount in
// seatChips are left to the caller.
void XocDiaControler::EmptySeat(int viewSeat) {
    SetShown(At(infoObjectList, viewSeat), false);
    if (ui::Image* avatar = At(avatarsList, viewSeat)) {
        avatar->SetSprite(SpriteAt(0));
    }
    if (IsSeat(viewSeat)) {
        seatTaken[static_cast<std::size_t>(viewSeat)] = false;
    }
    SetShown(At(ownerList, viewSeat), false);
}

// Handles three kinds of entry: an empty nickname means the slot was vacated, owner 1 means its
// player now deals, and anything else seats a player or refreshes the one already recorded for
// that slot.
void XocDiaControler::OnSlotInTableChanged(core::IncomingMessage& message) {
    const cards::frames::PlayerEntry entry = cards::frames::ReadSeatChange(message);
    if (entry.svSlot < 0 || entry.svSlot >= kSeats) {
        engine::Log::Warning("A seat change outside the table: " + std::to_string(entry.svSlot));
        return;
    }
    if (!players) {
        players.emplace();
    }
    const int held = RecordSeatOf(entry.svSlot);
    if (entry.nickName.empty()) {
        shell::PlayUiSound(shell::SoundType::Card_Exit_Table);
        if (held < 0) {
            return;
        }
        players->erase(held);
        EmptySeat(held);
        seatChips[static_cast<std::size_t>(held)] = 0;
        // Counted after the erase, so the player who left is no longer included; with at most one
        // left the table goes back to waiting.
        if (PlayerCount() <= 1) {
            ShowStatus(kWaitingText);
            SetCountdown(0, false);
        }
        return;
    }
    if (entry.owner == 1) {
        ownerSvSlot = entry.svSlot;
        if (entry.svSlot == mySvSlot) {
            OwnPlayerBecomesDealer();
        } else {
            DealerMove(entry.svSlot, true);
        }
        return;
    }
    shell::PlayUiSound(shell::SoundType::Card_Join_Table);
    // A slot that already has a record keeps its view seat, so a repeated entry updates the player
    // in place instead of seating them twice.
    const int seat = held >= 0 ? held : SeatFor(entry.svSlot, false);
    if (!IsSeat(seat)) {
        return;
    }
    // SeatFor can fall back to an occupied seat; without this check insert_or_assign would
    // overwrite the record of the player sitting there.
    if (held < 0 && PlayerAt(seat)) {
        engine::Log::Warning("No free seat for the player at " + std::to_string(entry.svSlot));
        return;
    }
    cards::TablePlayerRecord record = entry.ToRecord(seat);
    record.SetIsOwner(false);
    players->insert_or_assign(seat, record);
    ShowSeatPlayer(record);
    seatTaken[static_cast<std::size_t>(seat)] = true;
}

// The message carries only the new dealer's slot. The own player keeps seat 0 and just takes the
// mark, while another dealer is moved to the dealer's seat.
void XocDiaControler::OnOwnerChanged(core::IncomingMessage& message) {
    const std::int32_t svSlot = message.ReadByte();
    ownerSvSlot = svSlot;
    if (svSlot == mySvSlot) {
        OwnPlayerBecomesDealer();
    } else {
        DealerMove(svSlot, false);
    }
}

// The own player stays at the bottom; the previous dealer keeps the dealer's seat without the mark.
void XocDiaControler::OwnPlayerBecomesDealer() {
    SetShown(At(ownerList, kDealerSeat), false);
    SetShown(At(ownerList, 0), true);
    if (players) {
        if (auto own = players->find(0); own != players->end()) {
            own->second.SetIsOwner(true);
        }
        if (auto previous = players->find(kDealerSeat); previous != players->end()) {
            previous->second.SetIsOwner(false);
        }
    }
}

// Brings the recorded player of this slot to the dealer's seat. Already there, only the marks
// change; if someone else sits there the two swap seats; if it is empty the player moves over and
// the old seat is cleared. shortForm chooses the balance format in the swap only. A slot without a
// record changes nothing.
void XocDiaControler::DealerMove(int dealerSvSlot, bool shortForm) {
    const int k = dealerSvSlot >= 0 ? RecordSeatOf(dealerSvSlot) : -1;
    if (k < 0 || !players) {
        return;
    }
    for (int seat : {0, kDealerSeat}) {
        if (auto found = players->find(seat); found != players->end()) {
            found->second.SetIsOwner(false);
        }
    }
    // Marked before the copies below are taken, so the copy stored at the dealer's seat carries
    // the flag.
    players->at(k).SetIsOwner(true);
    if (k != kDealerSeat) {
        auto previous = players->find(kDealerSeat);
        if (previous != players->end()) {
            // Both records are copied first, because the first insert_or_assign overwrites the one
            // that previous points to. Both seats stay occupied, so seatTaken needs no change.
            cards::TablePlayerRecord dealer = players->at(k);
            cards::TablePlayerRecord moved = previous->second;
            dealer.SetSlotId(kDealerSeat);
            moved.SetSlotId(k);
            players->insert_or_assign(kDealerSeat, dealer);
            players->insert_or_assign(k, moved);
            for (const cards::TablePlayerRecord* record : {&players->at(kDealerSeat), &players->at(k)}) {
                const int seat = record->SlotId();
                seatChips[static_cast<std::size_t>(seat)] = record->ChipBalance();
                if (ui::Text* balance = At(balanceTextList, seat)) {
                    balance->SetText(shortForm ? Short(record->ChipBalance()) : Separated(record->ChipBalance()));
                }
                if (ui::Text* nick = At(nickNameTextList, seat)) {
                    nick->SetText(core::NetworkHub::Ellipsize(record->NickName(), 10));
                }
            }
            ui::Image* top = At(avatarsList, kDealerSeat);
            ui::Image* other = At(avatarsList, k);
            if (top && other) {
                // The two pictures trade places by sprite name, without loading them again; the
                // top name is saved before it is replaced.
                std::string picture = top->SpriteName();
                top->SetSprite(other->SpriteName());
                other->SetSprite(std::move(picture));
            }
        } else {
            // Copied before the erase, which destroys the stored record.
            cards::TablePlayerRecord dealer = players->at(k);
            players->erase(k);
            EmptySeat(k);
            dealer.SetSlotId(kDealerSeat);
            players->insert_or_assign(kDealerSeat, dealer);
            ShowSeatPlayer(dealer);
            seatTaken[kDealerSeat] = true;
        }
    }
    SetShown(At(ownerList, kDealerSeat), true);
    SetShown(At(ownerList, 0), false);
    if (k != kDealerSeat) {
        SetShown(At(ownerList, k), false);
    }
}

void XocDiaControler::balanceChanged(std::int32_t svSlot, std::int64_t chip, std::int64_t star) {
    const bool own = svSlot == mySvSlot;
    if (own) {
        // Entry 7 lies past the seats 0 to 6: a separate text for the own balance, updated even
        // when the own player has no seat record.
        if (ui::Text* text = At(balanceTextList, 7)) {
            text->SetText(Separated(chip));
        }
    }
    const int k = svSlot >= 0 ? RecordSeatOf(svSlot) : -1;
    if (k < 0 || !PlayerAt(k)) {
        return;
    }
    auto& running = countUps_[static_cast<std::size_t>(k)];
    // An earlier count-up still running would keep writing to the same text, so it is stopped
    // before the new one starts.
    if (running) {
        StopRoutine(std::exchange(running, {}));
    }
    // The count starts from the last reported balance, not from the number on screen: if 1,000 to
    // 2,000 is interrupted by 2,500, the new count runs from 2,000. seatChips must therefore be
    // updated after this call.
    running = StartRoutine(CrCountUp(seatChips[static_cast<std::size_t>(k)], chip, At(balanceTextList, k), own));
    seatChips[static_cast<std::size_t>(k)] = chip;
    cards::TablePlayerRecord& record = players->at(k);
    record.SetChipBalance(chip);
    record.SetStarBalance(star);
}

// The difference is taken in 64 bits: balances beyond 2^31 count up as they are.
engine::Routine XocDiaControler::CrCountUp(std::int64_t from, std::int64_t to, engine::Ref<ui::Text> text, bool own) {
    if (to == from || !text) {
        co_return;
    }
    const float scale = to > from ? 1.2f : 0.8f;
    text->GetNode().Rect().SetLocalScale({scale, scale, 1});
    if (!own) {
        text->SetText(Short(to));
        co_await engine::Seconds{2};
        // The text may be destroyed during the wait, so the reference is tested again after each
        // one.
        if (text) {
            text->GetNode().Rect().SetLocalScale({1, 1, 1});
        }
        co_return;
    }
    const std::int64_t rise = to - from;
    // A loss or a rise of 1 skips the steps and goes straight to the final amount.
    if (rise >= 2) {
        const std::int64_t step = rise / 20;
        for (std::int64_t i = 1; i <= 20; ++i) {
            // A rise below 20 Gold moves by fractions, so the text never passes the new value.
            const std::int64_t shown = step > 0 ? from + step * i : from + rise * i / 20;
            text->SetText(Separated(shown));
            co_await engine::Seconds{0.1f};
            if (!text) {
                co_return;
            }
        }
    }
    // Writes the exact result, since the division drops a remainder: a rise of 1,050 gives steps
    // of 52, and the loop ends at 1,040.
    text->SetText(Separated(to));
    text->GetNode().Rect().SetLocalScale({1, 1, 1});
}

// An empty seat opens the invitation, the own seat shows the session's data without a request, and
// another player's seat first asks the server for the profile, whose reply supplies the friend
// flag.
void XocDiaControler::showPlayerInfo(int viewSeat) {
    if (!IsSeat(viewSeat)) {
        return;
    }
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    const cards::TablePlayerRecord* record =
        seatTaken[static_cast<std::size_t>(viewSeat)] ? PlayerAt(viewSeat) : nullptr;
    if (!record) {
        if (overlay) {
            overlay->sendInvite();
        }
        return;
    }
    const auto picture = [this](int seat) {
        ui::Image* avatar = At(avatarsList, seat);
        return avatar ? avatar->SpriteName() : std::string();
    };
    if (viewSeat == 0) {
        if (overlay) {
            using core::SessionState;
            overlay->showPlayerInfo(SessionState::UserName, SessionState::Chip, SessionState::Man, SessionState::UserId,
                                    true, picture(0), "me");
        }
        return;
    }
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    client->Send(
        lobby::profile::ProfileRequest(record->PlayerId()), *this,
        [player = *record, avatar = picture(viewSeat),
         mode = std::string(IsDealer() ? "kick" : "")](core::IncomingMessage& reply) {
            const bool isFriend = frames::ReadProfileFriendFlag(reply);
            if (shell::LoadingControl* panel = shell::LoadingControl::instance.Get()) {
                panel->showPlayerInfo(player.NickName(), player.ChipBalance(), player.StarBalance(), player.PlayerId(),
                                      isFriend, avatar, mode);
            }
        },
        core::Reply::Awaited, core::Loading::Shown);
}

void XocDiaControler::OnTableChatLine(const std::string& nickName, const std::string& text, std::optional<int> emoji) {
    lobby::ForSeatChat(text, emoji, [&](const std::string& line, const std::string& index, const std::string& sprite) {
        showChatPanels(nickName, line, index, sprite);
    });
}

// The bubble's seat is found by nickname, so a line from someone without a seat is dropped. The
// third argument is not used.
void XocDiaControler::showChatPanels(const std::string& nickName, const std::string& text, const std::string&,
                                     const std::string& sprite) {
    const std::optional<int> seat = SeatOfNickName(nickName);
    if (!seat) {
        return;
    }
    lobby::ShowSeatChat(*this, At(chatPanels, *seat), At(chatImoIco, *seat), text, sprite);
}

} // namespace games::dice::xocdia
