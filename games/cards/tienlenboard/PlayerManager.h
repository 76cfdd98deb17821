#pragma once

#include "games/cards/TablePlayerRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace ui {
class Image;
class Text;
} // namespace ui

namespace cards::tienlenboard {

// Fills one seat of the second Tiến Lên board from its player record. One while its scene lives.
class PlayerManager : public engine::Component {
public:
    static inline engine::Ref<PlayerManager> instance;

    // Avatar (the built-in picture of the player's id; the own one is kept as the session's avatar), the
    // information block shown, the balance, the nickname, the owner mark. Absent widgets are skipped.
    void setInfo(const TablePlayerRecord& record, ui::Image* avatar, engine::Node* info, ui::Text* balance,
                 ui::Text* nickName, engine::Node* ownerMark, bool ownSeat);
    void setTurn() {}

    // The own seat shows the whole Gold with separators, the others the short form.
    static std::string BalanceText(std::int64_t chip, bool ownSeat);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace cards::tienlenboard
