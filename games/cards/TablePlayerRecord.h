#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace cards {

// One seated player as a card table knows him: where he sits (as the server numbers the seats and as the screen
// shows them), who he is, how he looks, and his balances. Made whole from a player entry of the table data or a
// seat change; a plain value, never shared between two tables.
class TablePlayerRecord {
public:
    // The two flags come already compared with the wire's 1.
    TablePlayerRecord(std::int32_t slotId, std::int32_t svSlotId, std::int64_t playerId, std::string nickName,
                      std::int32_t avatarId, std::string avatar, bool isMale, std::int64_t chipBalance,
                      std::int64_t starBalance, std::int64_t score, std::int32_t level, bool isOwner)
        : slotId_(slotId), svSlotId_(svSlotId), nickName_(std::move(nickName)), avatarId_(avatarId),
          avatar_(std::move(avatar)), level_(level), isMale_(isMale), isOwner_(isOwner), playerId_(playerId),
          chipBalance_(chipBalance), starBalance_(starBalance), score_(score) {}

    // The view seat: 0 is the own seat at the bottom of the screen.
    std::int32_t SlotId() const { return slotId_; }
    std::int32_t SvSlotId() const { return svSlotId_; }
    const std::string& NickName() const { return nickName_; }
    std::int32_t AvatarId() const { return avatarId_; }
    const std::string& Avatar() const { return avatar_; }
    std::int32_t Level() const { return level_; }
    bool IsMale() const { return isMale_; }
    bool IsOwner() const { return isOwner_; }
    std::int64_t PlayerId() const { return playerId_; }
    // Gold.
    std::int64_t ChipBalance() const { return chipBalance_; }
    // The second balance ("man").
    std::int64_t StarBalance() const { return starBalance_; }
    std::int64_t Score() const { return score_; }
    // The seat takes part in the running match (the Mậu Binh table keeps it).
    bool InMatch() const { return inMatch_; }

    void SetSlotId(std::int32_t value) { slotId_ = value; }
    void SetSvSlotId(std::int32_t value) { svSlotId_ = value; }
    void SetNickName(std::string value) { nickName_ = std::move(value); }
    void SetAvatarId(std::int32_t value) { avatarId_ = value; }
    void SetAvatar(std::string value) { avatar_ = std::move(value); }
    void SetLevel(std::int32_t value) { level_ = value; }
    void SetIsMale(bool value) { isMale_ = value; }
    void SetIsOwner(bool value) { isOwner_ = value; }
    void SetPlayerId(std::int64_t value) { playerId_ = value; }
    void SetChipBalance(std::int64_t value) { chipBalance_ = value; }
    void SetStarBalance(std::int64_t value) { starBalance_ = value; }
    void SetScore(std::int64_t value) { score_ = value; }
    void SetInMatch(bool value) { inMatch_ = value; }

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
};

} // namespace cards
