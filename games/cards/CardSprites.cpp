/*
 * Translates between card ids, sprite names and card numbers, with IsCardId as the common range
 * check in both directions.
 */
#include "games/cards/CardSprites.h"

#include "shell/overlay/LoadingControl.h"

#include <charconv>

namespace cards {

std::string CardSpriteName(int id) {
    if (!IsCardId(id)) {
        return {};
    }
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
        overlay && id < static_cast<int>(overlay->cardSpriteArr.size())) {
        return overlay->cardSpriteArr[id];
    }
    return "card_" + std::to_string(id);
}

std::optional<int> CardNumberOf(std::string_view name) {
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be the number: "7a" stops before the end and gives none. "52" passes as
    // id 51, while "0" gives id -1 and "53" gives id 52, both refused.
    if (error != std::errc() || end != name.data() + name.size() || !IsCardId(number - 1)) {
        return std::nullopt;
    }
    return number;
}

} // namespace cards
