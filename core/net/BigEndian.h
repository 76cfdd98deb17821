#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace core {

// The wire's integers: two's complement, most significant byte first. Each is one load or one store of the
// whole value (a byte swap on this machine), never a loop over its bytes.
template <typename Bits> constexpr Bits SwapToBigEndian(Bits bits) {
    static_assert(std::is_unsigned_v<Bits>);
    if constexpr (sizeof(Bits) == 1 || std::endian::native == std::endian::big) {
        return bits;
    } else if constexpr (sizeof(Bits) == 2) {
        return __builtin_bswap16(bits);
    } else if constexpr (sizeof(Bits) == 4) {
        return __builtin_bswap32(bits);
    } else {
        return __builtin_bswap64(bits);
    }
}

template <typename Int> void StoreBigEndian(std::uint8_t* at, Int value) {
    const auto bits = SwapToBigEndian(static_cast<std::make_unsigned_t<Int>>(value));
    std::memcpy(at, &bits, sizeof bits);
}

template <typename Int> Int LoadBigEndian(const std::uint8_t* at) {
    std::make_unsigned_t<Int> bits;
    std::memcpy(&bits, at, sizeof bits);
    return static_cast<Int>(SwapToBigEndian(bits)); // two's complement, so this sign-extends
}

} // namespace core
