#pragma once

#include "platform/services/FakeService.h"
#include "platform/services/LocalTestStore.h"

#include <functional>
#include <optional>
#include <set>

namespace services {

// The local test store in memory, scripted by tests. Calls are recorded ("initialize a,b", "purchase a",
// "confirm a"). `initFailure` makes initialisation fail; `purchaseFailure` fails the next purchase; products in
// `unavailable` are listed but cannot be bought; `receiptText`, when set, replaces the receipt text of new
// purchases (a damaged receipt, say). `DeliverPurchase` hands a purchase to the listener as the store would.
class FakeStorePurchases : public LocalTestStore, public FakeService {
public:
    FakeStorePurchases() : LocalTestStore(std::string{}) {}

    std::optional<InitializationFailure> initFailure;
    std::optional<PurchaseFailure> purchaseFailure;
    std::set<std::string> unavailable;
    std::function<std::string(const PurchaseReceipt&)> receiptText;

    void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    std::optional<Product> FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void DeliverPurchase(const PurchaseReceipt& purchase) { Deliver(purchase); }

protected:
    PurchaseReceipt MakeReceipt(const std::string& productId, const std::string& developerPayload) override;
};

} // namespace services
