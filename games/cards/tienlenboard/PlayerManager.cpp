/*
 * Fills a seat's widgets from a player record and keeps one shared instance for callers to reach.
 * The first component to wake claims the instance, and it gives it up when destroyed. setInfo
 * writes the texts and marks at once, while the picture loads in a routine run by this component.
 */
#include "games/cards/tienlenboard/PlayerManager.h"

#include "core/session/NetworkHub.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace cards::tienlenboard {

void PlayerManager::Awake() {
    // A second component removes its whole node and leaves the first in place.
    if (instance && instance.Get() != this) {
        engine::Destroy(GetNode());
        return;
    }
    instance = this;
}

void PlayerManager::OnDestroy() {
    // A duplicate being destroyed must not clear the instance that the first one holds.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

std::string PlayerManager::BalanceText(std::int64_t chip, bool ownSeat) {
    if (ownSeat) {
        return core::NetworkHub::FormatThousands(std::to_string(chip));
    }
    return core::NetworkHub::FormatShortMoney(static_cast<float>(chip), true);
}

void PlayerManager::setInfo(const TablePlayerRecord& record, ui::Image* avatar, engine::Node* info, ui::Text* balance,
                            ui::Text* nickName, engine::Node* ownerMark, bool ownSeat) {
    if (avatar) {
        StartRoutine(core::NetworkHub::LoadImage(
            *avatar, core::NetworkHub::FakeAvatarUrl("", static_cast<std::int32_t>(record.PlayerId())), ownSeat));
    }
    if (info) {
        info->SetActive(true);
    }
    if (balance) {
        // The full amount goes to the record in slot 0, the short form to other slots.
        balance->SetText(BalanceText(record.ChipBalance(), record.SlotId() == 0));
    }
    if (nickName) {
        nickName->SetText(core::NetworkHub::Ellipsize(record.NickName(), 10));
    }
    if (ownerMark) {
        ownerMark->SetActive(record.IsOwner());
    }
}

} // namespace cards::tienlenboard
