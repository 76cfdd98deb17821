#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

// Texts by key, in the order they were added: the consistency report lists keys in the reference file's order.
class LanguageTable {
public:
    using Entry = std::pair<std::string, std::string>;

    // False (and nothing changed) when the key is already there.
    bool Add(std::string key, std::string text);
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear();

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> positions_;
};

} // namespace shell
