/*
 * Reads amounts held as text, turns them into stake units and picks random landing spots for
 * chips, with 0 or an empty result for input it cannot use.
 */
#include "games/dice/xocdia/XocDiaMoney.h"

#include "core/session/NetworkHub.h"
#include "platform/engine/Random.h"

#include <charconv>
#include <exception>

namespace games::dice::xocdia::money {
namespace {

// An extent of 270 with margin 60 gives the range -75 to 75; an extent of 100 would give 10 to
// -10, which is empty, so the middle is taken.
int OffsetWithin(float extent, int margin) {
    const int half = static_cast<int>(extent / 2);
    const int low = margin - half;
    const int high = half - margin;
    return low < high ? engine::Random::Range(low, high) : 0;
}

} // namespace

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

std::int64_t NumberOrZero(std::string_view text) {
    return WholeNumber(text).value_or(0);
}

std::int64_t MoneyOrZero(std::string_view text) {
    try {
        return core::NetworkHub::ParseMoney(text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int64_t UnitsOf(std::int64_t amount, float tableBet) {
    // The bet loses its fraction first, so a bet of 0.5 becomes 0 and is caught before the
    // division; 5500 at a bet of 1000 makes 5 units.
    const auto bet = static_cast<std::int64_t>(tableBet);
    return bet >= 1 ? amount / bet : 0;
}

engine::Vec2 LandingOffset(engine::Vec2 size, int margin) {
    return {static_cast<float>(OffsetWithin(size.x, margin)), static_cast<float>(OffsetWithin(size.y, margin))};
}

} // namespace games::dice::xocdia::money
