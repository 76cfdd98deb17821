#pragma once

#include "platform/services/StorePurchases.h"

#include <string>
#include <vector>

namespace services {

// The pending purchases of the local test store in a small text file: a first line naming the format, then one
// purchase a line, its product id, transaction id, receipt data and signature separated by tabs (backslash,
// tab, line feed and carriage return written as \\, \t, \n and \r). A save writes a temporary file beside it,
// flushes it to disk, renames it over the old one and flushes the folder, so a crash leaves either the old list
// or the new one. A file with damaged lines is copied to "<file>.damaged" before anything is written over it; a
// file of another format moves whole to "<file>.unknown" and is not read. Neither replaces a file kept aside
// earlier (the next one is "<file>.damaged.2" and so on); when a file cannot be kept aside, no save of the run
// writes over it.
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
    // Keeps the file under the first free name of `suffix`, copied or moved; says `why` in the log.
    void KeepAside(const std::string& suffix, bool copy, const std::string& why);

    static constexpr int kMaxKeptAside = 100;

    std::string path_;
    bool mayWrite_ = true; // false once a file that could not be kept aside stands at the path
};

} // namespace services
