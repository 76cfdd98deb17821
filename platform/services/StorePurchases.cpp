#include "platform/services/StorePurchases.h"

namespace services {

const char* ToString(InitializationFailure failure) {
    switch (failure) {
    case InitializationFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailure::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailure failure) {
    switch (failure) {
    case PurchaseFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailure::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailure::UserCancelled:
        return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailure::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

} // namespace services
