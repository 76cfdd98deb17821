#pragma once

#include "platform/services/StorePurchases.h"

#include <string>
#include <vector>

namespace services {

// The pending purchases of the local test store in a small text file: a first line naming the format, then one
// purchase a line, its product id, transaction id, receipt data and signature separated by tabs (backslash,
// tab, line feed and carriage return written as \\, \t, \n and \r). A save writes a temporary file beside it,
// flushes it to disk and renames it over the old one, so a crash leaves either the old list or the new one.
// A file that cannot be read fully is kept as "<file>.damaged" before anything is written over it.
class PendingPurchaseFile {
public:
    explicit PendingPurchaseFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    // The purchases the file holds; none when it is missing. Damaged lines are skipped and logged.
    std::vector<PurchaseReceipt> Load();
    // False (logged) when the list could not be put on disk; the old file then stays as it was.
    bool Save(const std::vector<PurchaseReceipt>& purchases);

    static constexpr const char* kHeader = "casino-test-store-pending 1";

private:
    void KeepDamaged();

    std::string path_;
};

} // namespace services
