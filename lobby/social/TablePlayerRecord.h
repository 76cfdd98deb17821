#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace lobby {

// One seated player as a card table knows him: where he sits (as the server numbers the seats and as the screen
// shows them), who he is, how he looks, and his balances. A plain value, made whole by the table from the table
// data or a seat change and never shared between two tables. The seat widget reads the id, the nick name, the
// Gold balance and the owner flag; the tables read and write the rest.
class TablePlayerRecord {
public:
    // The two flags come as booleans already (the wire byte compared with 1). Not in a match at first.
    TablePlayerRecord(std::int32_t slotId, std::int32_t svSlotId, std::int64_t playerId, std::string nickName,
                      std::int32_t avatarId, std::string avatar, bool isMale, std::int64_t chipBalance,
                      std::int64_t starBalance, std::int64_t score, std::int32_t level, bool isOwner)
        : slotId_(slotId), svSlotId_(svSlotId), nickName_(std::move(nickName)), avatarId_(avatarId),
          avatar_(std::move(avatar)), level_(level), isMale_(isMale), isOwner_(isOwner), playerId_(playerId),
          chipBalance_(chipBalance), starBalance_(starBalance), score_(score) {}

    // The view seat: 0 is the own seat at the bottom of the screen.
    std::int32_t SlotId() const { return slotId_; }
    void SetSlotId(std::int32_t value) { slotId_ = value; }
    // The seat as the server numbers it.
    std::int32_t SvSlotId() const { return svSlotId_; }
    void SetSvSlotId(std::int32_t value) { svSlotId_ = value; }
    const std::string& NickName() const { return nickName_; }
    void SetNickName(std::string value) { nickName_ = std::move(value); }
    std::int32_t AvatarId() const { return avatarId_; }
    void SetAvatarId(std::int32_t value) { avatarId_ = value; }
    const std::string& Avatar() const { return avatar_; }
    void SetAvatar(std::string value) { avatar_ = std::move(value); }
    std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t value) { level_ = value; }
    bool IsMale() const { return isMale_; }
    void SetIsMale(bool value) { isMale_ = value; }
    // The table's owner.
    bool IsOwner() const { return isOwner_; }
    void SetIsOwner(bool value) { isOwner_ = value; }
    std::int64_t PlayerId() const { return playerId_; }
    void SetPlayerId(std::int64_t value) { playerId_ = value; }
    // Gold.
    std::int64_t ChipBalance() const { return chipBalance_; }
    void SetChipBalance(std::int64_t value) { chipBalance_ = value; }
    // The second balance (currency "man").
    std::int64_t StarBalance() const { return starBalance_; }
    void SetStarBalance(std::int64_t value) { starBalance_ = value; }
    std::int64_t Score() const { return score_; }
    void SetScore(std::int64_t value) { score_ = value; }
    // The seat takes part in the running match (the Mậu Binh table).
    bool InMatch() const { return inMatch_; }
    void SetInMatch(bool value) { inMatch_ = value; }
    // The player asked to leave when the running match ends.
    bool RegQuit() const { return regQuit_; }
    void SetRegQuit(bool value) { regQuit_ = value; }
    // The move to the table list has begun.
    bool IsLeaving() const { return isLeaving_; }
    void SetIsLeaving(bool value) { isLeaving_ = value; }

private:
    std::int32_t slotId_;
    std::int32_t svSlotId_;
    std::string nickName_;
    std::int32_t avatarId_;
    std::string avatar_;
    std::int32_t level_;
    bool isMale_;
    bool isOwner_;
    std::int64_t playerId_;
    std::int64_t chipBalance_;
    std::int64_t starBalance_;
    std::int64_t score_;
    bool inMatch_ = false;
    bool regQuit_ = false;
    bool isLeaving_ = false;
};

} // namespace lobby
