/*
 * Puts recording and scripted failures in front of the local test store, which still does the real
 * work when nothing is scripted.
 */
#include "platform/services/FakeStorePurchases.h"

namespace services {

void FakeStorePurchases::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) {
    std::string call = "initialize ";
    for (size_t i = 0; i < products.size(); ++i) {
        call += (i ? "," : "") + products[i].id;
    }
    Record(call);
    if (initFailure) {
        // InitializeFailed reports to the attached listener, so it has to be attached here, where
        // the base Initialize is skipped.
        Attach(listener);
        InitializeFailed(*initFailure);
        return;
    }
    LocalTestStore::Initialize(listener, products);
}

std::optional<Product> FakeStorePurchases::FindProduct(const std::string& productId) const {
    // The base Purchase looks products up through this override, so a product marked here is
    // refused there as ProductUnavailable.
    std::optional<Product> product = LocalTestStore::FindProduct(productId);
    if (product && unavailable.count(productId)) {
        product->availableToPurchase = false;
    }
    return product;
}

void FakeStorePurchases::Purchase(const std::string& productId, const std::string& developerPayload) {
    Record("purchase " + productId);
    if (purchaseFailure) {
        // The script is cleared before the failure is reported, so a listener that retries from
        // inside the callback gets past it.
        PurchaseFailure reason = *purchaseFailure;
        purchaseFailure.reset();
        PurchaseFailed(productId, reason);
        return;
    }
    LocalTestStore::Purchase(productId, developerPayload);
}

void FakeStorePurchases::ConfirmPendingPurchase(const std::string& productId) {
    Record("confirm " + productId);
    LocalTestStore::ConfirmPendingPurchase(productId);
}

PurchaseReceipt FakeStorePurchases::MakeReceipt(const std::string& productId, const std::string& developerPayload) {
    PurchaseReceipt receipt = LocalTestStore::MakeReceipt(productId, developerPayload);
    // The function sees the finished receipt, and only its text is replaced: the transaction id
    // stays, so confirming still works.
    if (receiptText) {
        receipt.receipt = receiptText(receipt);
    }
    return receipt;
}

} // namespace services
