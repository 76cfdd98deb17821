#pragma once

#include <cstdint>

namespace shop {

// The tabs of the shop popup; the one named in its open arguments is shown first.
enum class ShopTab : int32_t {
    RC = 0, // scratch-card recharge
    GC = 1, // gift code
    CT = 2, // coin transfer
    DT = 3, // prize exchange
    IA = 4, // store purchase
};

} // namespace shop
