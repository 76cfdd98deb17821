/*
 * Fills one player-search row from the values given, skipping each widget that is not bound, and
 * loads the avatar in a routine of this component.
 */
#include "lobby/social/AvaSearchUIControl.h"

#include "core/session/NetworkHub.h"
#include "core/util/MarkupEscape.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lobby {

void AvaSearchUIControl::LoadData(const std::string& name, const std::string& online, const std::string& statusIcon,
                                  const std::string& /*avatarReference*/, int avatarNumber) {
    if (playerNameText) {
        playerNameText->SetText(core::EscapeMarkup(name));
    }
    if (onlineText) {
        onlineText->SetText(online);
    }
    if (iconStatus) {
        iconStatus->SetOverrideSprite(statusIcon);
    }
    if (ui::Image* picture = avatar.Get()) {
        // The number alone tells one player's picture from another's; the avatar reference passed
        // in is not used.
        StartRoutine(core::NetworkHub::LoadImage(*picture, core::NetworkHub::FakeAvatarUrl("", avatarNumber), false));
    }
}

} // namespace lobby
