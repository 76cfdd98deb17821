#pragma once

#include "platform/engine/Component.h"

namespace shell {

// The store purchase component. It sits on the overlay's own object, so it lives for the whole session; the
// overlay keeps it in `LoadingControl::purchaser`, where the shop's products panel reaches it for the product
// list and the purchase.
class Purchaser : public engine::Component {};

} // namespace shell
