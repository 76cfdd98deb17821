#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
} // namespace ui

namespace lobby {

// What the seat reads of a table's player record (the tables' TablePlayerRecord): the player id, the nick name,
// the Gold balance and the table-owner flag.
template <class Record>
concept SeatedPlayer = requires(const Record& record) {
    { record.PlayerId() } -> std::convertible_to<std::int64_t>;
    { record.NickName() } -> std::convertible_to<std::string_view>;
    { record.ChipBalance() } -> std::convertible_to<std::int64_t>;
    { record.IsOwner() } -> std::convertible_to<bool>;
};

// One seat at a card table: who sits there (avatar, nick name, Gold balance, the table-owner mark), his chat line
// or emoji for five seconds, the result texts the table writes at the end of a match, and the turn-timer ring
// the table drives. It never talks to the server: everything it shows comes from its table, which also writes
// the texts, the ring and the groups below directly.
//
//     seat.SetPlayerInfo(record);                      // an occupied seat
//     seat.TurnOnChat("Xin chào");                     // a bubble for 5 s
//     seat.timeLeapObj->SetFillAmount(0.5f);           // the table's turn timer
//     seat.TurnOnAvatar(false);                        // empty again; the table hides infoObj and ownerObj
class PlayerInCardGameEle : public engine::Component {
public:
    static constexpr int kNameLength = 10;
    static constexpr float kBubbleSeconds = 5;

    engine::Ref<ui::Text> userNameTxt;
    engine::Ref<ui::Text> balanceTxt;
    engine::Ref<ui::Text> earnValueTxt;
    engine::Ref<ui::Text> pointValueTxt;
    engine::Ref<ui::Image> avatarImg;
    engine::Ref<ui::Image> emojiImg;
    // The turn-timer ring: a filled image whose fill amount (1 = full) and visibility the table sets.
    engine::Ref<ui::Image> timeLeapObj;
    engine::Ref<engine::Node> emptySlot;
    engine::Ref<engine::Node> ownerObj;
    // The name and balance texts; the table hides it when the player leaves.
    engine::Ref<engine::Node> infoObj;
    // The chat bubble; the text of its first child holds the line.
    engine::Ref<engine::Node> chatBoard;
    // The running bubble timers; empty when none runs.
    engine::RoutineHandle chatRoutine;
    engine::RoutineHandle emojiRoutine;

    // On: the avatar shown and the empty-seat mark hidden; off the reverse.
    void TurnOnAvatar(bool on);
    // Fills the seat: the avatar of the player id, the name cut to 10 characters, the balance with thousands
    // separators, the owner mark exactly when the record says so.
    template <SeatedPlayer Record> void SetPlayerInfo(const Record& record) {
        SetPlayerInfo(record.PlayerId(), record.NickName(), record.ChipBalance(), record.IsOwner());
    }
    void SetPlayerInfo(std::int64_t playerId, std::string_view nickName, std::int64_t chipBalance, bool isOwner);
    // An empty font keeps the one the text has.
    void SetEarnText(std::string text, std::string_view font = {});
    void SetPointText(std::string text, std::string_view font = {});

    // Shows the line in the bubble for 5 s of real time, in place of any bubble on show.
    void TurnOnChat(std::string text);
    // Shows the overlay's emoji of the index for 5 s of real time, in place of any bubble on show. An index
    // outside the overlay's emoji list shows nothing and leaves the seat as it is: it comes from another
    // player's chat line.
    void TurnOnEmoji(int index);
    // Stops a running bubble timer and hides its bubble.
    void HideBubbles();

protected:
    void Start() override;

private:
    engine::Routine ShowBubble(engine::Ref<engine::Node> bubble, engine::RoutineHandle PlayerInCardGameEle::*timer);
};

// The seat in the tables' look, 240 × 300, empty: its children carry the names above ("Avatar", "Info/Name",
// "Info/Balance", "ChatBoard/Text", "Emoji", "TimeLeap", "EmptySlot", "Owner", "EarnValue", "PointValue").
std::unique_ptr<engine::Node> BuildPlayerInCardGameEle(std::string name = "PlayerInCardGameEle");

} // namespace lobby
