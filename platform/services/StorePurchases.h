#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
};

// A purchase the store has taken payment for. `receiptData` is the store's purchase data (a JSON object with
// "orderId", "packageName", "productId", "purchaseTime", "purchaseState", "developerPayload" and
// "purchaseToken"), `signature` the store's signature over it, and `receipt` the whole receipt text the client
// reads: a JSON object {"Store": name, "TransactionID": id, "Payload": text}, where the payload text is itself a
// JSON object {"json": receiptData, "signature": signature}. Receipts are not secrets.
struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
    std::string receiptData;
    std::string signature;
    std::string receipt;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class ProcessingResult { Complete, Pending };

const char* ToString(InitializationFailure failure);
const char* ToString(PurchaseFailure failure);

// What the store calls back. It keeps no listener alive: one that is destroyed is simply not called any more.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // Complete: the purchase is consumed at once. Pending: the store keeps it, and hands it again after every
    // initialisation (also in a later run) until ConfirmPendingPurchase.
    virtual ProcessingResult ProcessPurchase(const PurchaseReceipt& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
    virtual void OnInitialized() = 0;

    std::weak_ptr<const int> Liveness() const { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// The phone store's in-app purchases.
class StorePurchases {
public:
    virtual ~StorePurchases() = default;

    // Registers the products and starts the store; the answer goes to the listener, which replaces any earlier.
    virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
    // The developer payload travels with the purchase into its receipt data.
    virtual void Purchase(const std::string& productId, const std::string& developerPayload) = 0;
    // Consumes the oldest pending purchase of the product.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    virtual std::vector<PurchaseReceipt> PendingPurchases() const = 0;

    static std::unique_ptr<StorePurchases> MakeDesktop();
};

} // namespace services
