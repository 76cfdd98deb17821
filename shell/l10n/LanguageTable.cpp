/*
 * Keeps entries in a vector for their order and a map from key to index for lookup; both change
 * together.
 */
#include "shell/l10n/LanguageTable.h"

namespace shell {

bool LanguageTable::Add(std::string key, std::string text) {
    if (positions_.count(key) > 0) {
        return false;
    }
    // The index is the size before the append, and key is copied here because the next line moves
    // it away.
    positions_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(text));
    return true;
}

const std::string* LanguageTable::Find(std::string_view key) const {
    auto it = positions_.find(key);
    return it == positions_.end() ? nullptr : &entries_[it->second].second;
}

void LanguageTable::Clear() {
    entries_.clear();
    positions_.clear();
}

} // namespace shell
