#pragma once

#include "platform/services/StorePurchases.h"

#include <string>
#include <string_view>

namespace services {

// The receipts of the local test store, in the shape StorePurchases describes. The signature is a SHA-256
// digest of the receipt data in hex: a test store has no signing key, and a server tells its receipts apart by
// the "TEST." transaction ids.
class TestReceipt {
public:
    static constexpr const char* kStoreName = "LocalTestStore";

    static PurchaseReceipt Make(const std::string& productId, const std::string& packageName,
                                const std::string& developerPayload);
    // Rebuilds `signature` and `receipt` from the other fields (after reading them back from a file).
    static void Complete(PurchaseReceipt& receipt);

    static std::string Quote(std::string_view text); // a JSON string literal
};

} // namespace services
