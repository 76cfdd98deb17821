#pragma once

#include "platform/services/PendingPurchaseFile.h"
#include "platform/services/StorePurchases.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// The desktop's store: every registered product can be bought at once, and a purchase gets a test receipt
// (TestReceipt). Pending purchases are kept in a file, written before the listener sees the purchase, so one that
// the game has not confirmed is handed to it again after the next initialisation, in this run or a later one.
// Without a file (an empty path, or no data folder) they are kept in memory only.
class LocalTestStore : public StorePurchases {
public:
    // The pending purchases in the user's data folder; a path of its own in tests.
    explicit LocalTestStore(std::string pendingFile = DefaultPendingFile(), std::string packageName = "casino-client");
    // <data folder>/test-store-pending.txt beside the settings; empty when no data folder is known.
    static std::string DefaultPendingFile();

    void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId, const std::string& developerPayload) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    std::vector<PurchaseReceipt> PendingPurchases() const override { return pending_; }

protected:
    // The receipt of a new purchase; a fake store may hand another.
    virtual PurchaseReceipt MakeReceipt(const std::string& productId, const std::string& developerPayload);
    void Attach(StoreListener& listener);
    // Answers through the listener when it is still there.
    void InitializeFailed(InitializationFailure reason);
    void PurchaseFailed(const std::string& productId, PurchaseFailure reason);
    // Records the purchase as pending and hands it to the listener.
    void Deliver(const PurchaseReceipt& purchase);

private:
    StoreListener* Listener() const;
    void Consume(const std::string& transactionId);
    bool Save();

    std::optional<PendingPurchaseFile> file_;
    std::string packageName_;
    StoreListener* listener_ = nullptr;
    std::weak_ptr<const int> listenerAlive_;
    std::vector<Product> products_;
    std::vector<PurchaseReceipt> pending_;
    bool initialized_ = false;
};

} // namespace services
