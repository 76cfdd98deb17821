/*
 * Builds JSON receipts by nesting: the receipt data is an object whose text is quoted into a
 * payload object, whose text is quoted again into the outer receipt. Make fills the base fields
 * and ends in Complete, which derives the signature and the outer text, so a change to the data or
 * the transaction id needs another Complete.
 */
#include "platform/services/TestReceipt.h"

#include "platform/store/Hex.h"

#include <openssl/evp.h>

#include <chrono>

namespace services {
namespace {

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed digest gives an empty text, which Complete then carries as the signature.
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return store::ToHex(digest, size);
}

// With `quoted` false the value goes in raw, so it must already be valid JSON: "purchaseState" and
// "0" give "purchaseState":0.
std::string Field(const char* name, const std::string& value, bool quoted = true) {
    return TestReceipt::Quote(name) + ":" + (quoted ? TestReceipt::Quote(value) : value);
}

} // namespace

std::string TestReceipt::Quote(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(digits[byte >> 4]);
                out.push_back(digits[byte & 15]);
            } else {
                out.push_back(c);
            }
        }
    }
    return out + "\"";
}

PurchaseReceipt TestReceipt::Make(const std::string& productId, const std::string& packageName,
                                  const std::string& developerPayload) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    PurchaseReceipt receipt;
    receipt.productId = productId;
    receipt.transactionId = "TEST." + store::RandomHex(8);
    receipt.receiptData = "{" + Field("orderId", receipt.transactionId) + "," + Field("packageName", packageName) +
                          "," + Field("productId", productId) + "," +
                          Field("purchaseTime", std::to_string(millis), false) + "," +
                          Field("purchaseState", "0", false) + "," + Field("developerPayload", developerPayload) + "," +
                          Field("purchaseToken", "test." + store::RandomHex(16)) + "}";
    Complete(receipt);
    return receipt;
}

void TestReceipt::Complete(PurchaseReceipt& receipt) {
    receipt.signature = Sha256Hex(receipt.receiptData);
    // The signature covers the unescaped receipt data, so a reader must undo both levels of
    // quoting before hashing.
    std::string payload = "{" + Field("json", receipt.receiptData) + "," + Field("signature", receipt.signature) + "}";
    receipt.receipt = "{" + Field("Store", kStoreName) + "," + Field("TransactionID", receipt.transactionId) + "," +
                      Field("Payload", payload) + "}";
}

} // namespace services
