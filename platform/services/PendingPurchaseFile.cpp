#include "platform/services/PendingPurchaseFile.h"

#include "platform/engine/Log.h"
#include "platform/services/TestReceipt.h"

#include <cstdio>
#include <cstdlib>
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

} // namespace

std::vector<PurchaseReceipt> PendingPurchaseFile::Load() {
    std::vector<PurchaseReceipt> purchases;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return purchases;
    }
    std::string line;
    // A file of another format is not read at all; a bad line costs only that line.
    bool known = std::getline(in, line) && line == kHeader;
    bool damaged = !known;
    while (known && std::getline(in, line)) {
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
        engine::Log::Warning("StorePurchases: " + path_ + " is damaged; kept as " + path_ + ".damaged, read " +
                             std::to_string(purchases.size()) + " purchases from it");
        KeepDamaged();
    }
    return purchases;
}

void PendingPurchaseFile::KeepDamaged() {
    std::error_code error;
    std::filesystem::copy_file(path_, path_ + ".damaged", std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::Log::Error("StorePurchases: cannot keep the damaged " + path_ + ": " + error.message());
    }
}

bool PendingPurchaseFile::Save(const std::vector<PurchaseReceipt>& purchases) {
    std::ostringstream text;
    text << kHeader << '\n';
    for (const PurchaseReceipt& purchase : purchases) {
        text << Escape(purchase.productId) << '\t' << Escape(purchase.transactionId) << '\t'
             << Escape(purchase.receiptData) << '\t' << Escape(purchase.signature) << '\n';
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
    return true;
}

} // namespace services
