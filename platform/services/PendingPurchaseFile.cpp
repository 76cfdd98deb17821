#include "platform/services/PendingPurchaseFile.h"

#include "platform/engine/Log.h"
#include "platform/services/TestReceipt.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace services {
namespace {

std::string Escape(const std::string& field) {
    std::string out;
    for (char c : field) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::optional<std::vector<std::string>> SplitLine(const std::string& line) {
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c != '\\') {
            fields.back().push_back(c);
        } else if (++i < line.size()) {
            switch (line[i]) {
            case '\\':
                fields.back().push_back('\\');
                break;
            case 't':
                fields.back().push_back('\t');
                break;
            case 'n':
                fields.back().push_back('\n');
                break;
            case 'r':
                fields.back().push_back('\r');
                break;
            default:
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return fields;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

} // namespace

std::vector<PurchaseReceipt> PendingPurchaseFile::Load() {
    std::vector<PurchaseReceipt> purchases;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return purchases;
    }
    std::string line;
    // A file of another format (a newer client's, say) is not read at all, and moves aside whole: the next save
    // must not write over it. A bad line costs only that line; the file as it was is copied aside.
    if (!std::getline(in, line) || line != kHeader) {
        in.close();
        KeepAside(".unknown", false, "is of a format this client does not know; nothing was read from it");
        return purchases;
    }
    bool damaged = false;
    while (std::getline(in, line)) {
        auto fields = SplitLine(line);
        if (!fields || fields->size() != 4 || (*fields)[0].empty() || (*fields)[1].empty()) {
            damaged = true;
            continue;
        }
        PurchaseReceipt purchase{(*fields)[0], (*fields)[1], (*fields)[2], {}, {}};
        TestReceipt::Complete(purchase);
        purchases.push_back(std::move(purchase));
    }
    if (damaged) {
        KeepAside(".damaged", true, "is damaged; read " + std::to_string(purchases.size()) + " purchases from it");
    }
    return purchases;
}

void PendingPurchaseFile::KeepAside(const std::string& suffix, bool copy, const std::string& why) {
    // The first free name: a file kept aside earlier is never written over.
    for (int n = 1; n <= kMaxKeptAside; ++n) {
        std::string aside = path_ + suffix + (n == 1 ? "" : "." + std::to_string(n));
        bool kept = false;
        if (copy) {
            std::error_code error;
            kept = std::filesystem::copy_file(path_, aside, std::filesystem::copy_options::none, error);
        } else {
            // A link under the new name, then the old name goes: a move that never replaces a file.
            kept = link(path_.c_str(), aside.c_str()) == 0 && unlink(path_.c_str()) == 0;
        }
        if (kept) {
            engine::Log::Warning("StorePurchases: " + path_ + " " + why + "; kept as " + aside);
            return;
        }
        if (!std::filesystem::exists(aside)) {
            break;
        }
    }
    engine::Log::Error("StorePurchases: " + path_ + " " + why +
                       ", and it cannot be kept aside; it is not written "
                       "over in this run");
    mayWrite_ = false;
}

bool PendingPurchaseFile::Save(const std::vector<PurchaseReceipt>& purchases) {
    std::ostringstream text;
    text << kHeader << '\n';
    for (const PurchaseReceipt& purchase : purchases) {
        text << Escape(purchase.productId) << '\t' << Escape(purchase.transactionId) << '\t'
             << Escape(purchase.receiptData) << '\t' << Escape(purchase.signature) << '\n';
    }

    if (!mayWrite_) {
        engine::Log::Error("StorePurchases: the pending purchases are not saved over " + path_ +
                           ", which could not "
                           "be kept aside");
        return false;
    }
    std::filesystem::path target(path_);
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
    }
    std::string temp = path_ + ".XXXXXX";
    int fd = mkstemp(temp.data()); // readable by the user only
    if (fd < 0) {
        engine::Log::Error("StorePurchases: cannot write beside " + path_);
        return false;
    }
    bool written = WriteAll(fd, text.str()) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || std::rename(temp.c_str(), path_.c_str()) != 0) {
        engine::Log::Error("StorePurchases: cannot save the pending purchases to " + path_);
        std::remove(temp.c_str());
        return false;
    }
    // The rename lives in the folder: until the folder is on disk too, a crash may bring back the old list.
    if (!SyncFolder(target.has_parent_path() ? target.parent_path().string() : ".")) {
        engine::Log::Warning("StorePurchases: the folder of " + path_ + " could not be flushed to disk");
    }
    return true;
}

} // namespace services
