/*
 * Sells the listed products with test receipts. A purchase is put in pending_, and in the file
 * when there is one, before the listener gets it, and stays there until the listener answers
 * Complete or confirms it by product id. Initialize has to come first: it attaches the listener,
 * fills the product list and hands over again what was left unconfirmed.
 */
#include "platform/services/LocalTestStore.h"

#include "platform/engine/Log.h"
#include "platform/services/TestReceipt.h"
#include "platform/store/Settings.h"

#include <algorithm>
#include <filesystem>

namespace services {

LocalTestStore::LocalTestStore(std::string pendingFile, std::string packageName)
    : packageName_(std::move(packageName)) {
    // With an empty name there is no file: purchases live in memory only and Save succeeds.
    if (!pendingFile.empty()) {
        file_.emplace(std::move(pendingFile));
        pending_ = file_->Load();
    }
}

std::string LocalTestStore::DefaultPendingFile() {
    std::string settings = store::Settings::DefaultPath();
    if (settings.empty()) {
        return {};
    }
    return (std::filesystem::path(settings).parent_path() / "test-store-pending.txt").string();
}

// The raw pointer is used only while the listener's liveness token exists, so events for a
// destroyed listener are dropped rather than sent to freed memory.
StoreListener* LocalTestStore::Listener() const {
    return listenerAlive_.expired() ? nullptr : listener_;
}

void LocalTestStore::Attach(StoreListener& listener) {
    listener_ = &listener;
    listenerAlive_ = listener.Liveness();
}

void LocalTestStore::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) {
    Attach(listener);
    products_.clear();
    for (const ProductDefinition& definition : products) {
        // A repeated id is skipped, so the first definition wins: a, b, a gives two products.
        if (!FindProduct(definition.id)) {
            products_.push_back({definition.id, definition.type, true});
        }
    }
    // Set before OnInitialized, so the listener can already buy from inside that call.
    initialized_ = true;
    engine::Log::Info("StorePurchases: the local test store sells " + std::to_string(products_.size()) + " products");
    listener.OnInitialized();
    // What was bought and never confirmed comes again, oldest first.
    for (const PurchaseReceipt& purchase : std::vector<PurchaseReceipt>(pending_)) {
        // A purchase of a product not on the current list stays pending, undelivered. The loop
        // walks a copy because Deliver may erase from pending_.
        if (FindProduct(purchase.productId)) {
            Deliver(purchase);
        }
    }
}

std::optional<Product> LocalTestStore::FindProduct(const std::string& productId) const {
    for (const Product& product : products_) {
        if (product.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

void LocalTestStore::Purchase(const std::string& productId, const std::string& developerPayload) {
    if (!initialized_) {
        PurchaseFailed(productId, PurchaseFailure::PurchasingUnavailable);
        return;
    }
    std::optional<Product> product = FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        PurchaseFailed(productId, PurchaseFailure::ProductUnavailable);
        return;
    }
    auto sameProduct = [&](const PurchaseReceipt& pending) { return pending.productId == productId; };
    // A product cannot be bought again until its earlier purchase is confirmed, which lets
    // ConfirmPendingPurchase work from the product id alone.
    if (std::any_of(pending_.begin(), pending_.end(), sameProduct)) {
        PurchaseFailed(productId, PurchaseFailure::ExistingPurchasePending);
        return;
    }
    PurchaseReceipt purchase = MakeReceipt(productId, developerPayload);
    pending_.push_back(purchase);
    if (!Save()) {
        // A purchase that could not be recorded would be lost in a crash before it is confirmed: refuse it.
        pending_.pop_back();
        PurchaseFailed(productId, PurchaseFailure::Unknown);
        return;
    }
    engine::Log::Info("StorePurchases: test purchase " + purchase.transactionId + " of " + productId);
    Deliver(purchase);
}

PurchaseReceipt LocalTestStore::MakeReceipt(const std::string& productId, const std::string& developerPayload) {
    return TestReceipt::Make(productId, packageName_, developerPayload);
}

// Matches by transaction id, so a purchase handed over again is not stored twice, while one that
// came from elsewhere is added first and can then be confirmed like the others.
void LocalTestStore::Deliver(const PurchaseReceipt& purchase) {
    auto isThis = [&](const PurchaseReceipt& pending) { return pending.transactionId == purchase.transactionId; };
    if (std::none_of(pending_.begin(), pending_.end(), isThis)) {
        pending_.push_back(purchase);
        Save();
    }
    StoreListener* listener = Listener();
    if (!listener) {
        return;
    }
    // The listener may confirm it from inside this call; a Complete answer consumes it here.
    if (listener->ProcessPurchase(purchase) == ProcessingResult::Complete) {
        // Does nothing more if the listener has already confirmed the purchase itself.
        Consume(purchase.transactionId);
    }
}

void LocalTestStore::ConfirmPendingPurchase(const std::string& productId) {
    // Takes the first match, the oldest pending purchase of the product; a second one would need
    // another call.
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const PurchaseReceipt& pending) { return pending.productId == productId; });
    if (it == pending_.end()) {
        engine::Log::Warning("StorePurchases: no pending purchase of " + productId + " to confirm");
        return;
    }
    Consume(it->transactionId);
}

void LocalTestStore::Consume(const std::string& transactionId) {
    auto before = pending_.size();
    std::erase_if(pending_, [&](const PurchaseReceipt& pending) { return pending.transactionId == transactionId; });
    // The file is rewritten only when something was removed, so consuming the same id twice is
    // harmless.
    if (pending_.size() != before) {
        Save();
    }
}

bool LocalTestStore::Save() {
    return !file_ || file_->Save(pending_);
}

void LocalTestStore::InitializeFailed(InitializationFailure reason) {
    // Purchases after this are refused as PurchasingUnavailable until an Initialize succeeds.
    initialized_ = false;
    if (StoreListener* listener = Listener()) {
        listener->OnInitializeFailed(reason);
    }
}

void LocalTestStore::PurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    engine::Log::Info("StorePurchases: purchase of " + productId + " failed: " + ToString(reason));
    if (StoreListener* listener = Listener()) {
        listener->OnPurchaseFailed(productId, reason);
    }
}

std::unique_ptr<StorePurchases> StorePurchases::MakeDesktop() {
    return std::make_unique<LocalTestStore>();
}

} // namespace services
