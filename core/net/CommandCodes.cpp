/*
 * Resolves command names to codes and back, first in two copies of the built-in table, sorted at
 * compile time, then in a pair of maps holding the extra codes. CodeNumberOf and NameOf take
 * extrasMutex_, shared, only when the table has no match. New extras are split, trimmed and parsed
 * without the lock, then checked and inserted under one exclusive lock, so the two maps mirror
 * each other. A taken name or code is refused, so an extra never shadows a table entry.
 */
#include "core/net/CommandCodes.h"

#include "core/net/CommandTable.h"

#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <optional>

namespace core {
namespace {

using Table = std::array<CommandCode, kCommandTable.size()>;

// Sorts a copy, so kCommandTable itself keeps the protocol's order that Table() hands out.
template <typename Field> constexpr Table SortedBy(Field CommandCode::*field) {
    Table sorted = kCommandTable;
    std::ranges::sort(sorted, {}, field);
    return sorted;
}

constexpr Table kTableByName = SortedBy(&CommandCode::name);
constexpr Table kTableByCode = SortedBy(&CommandCode::code);

template <typename Field, typename Value>
const CommandCode* FindIn(const Table& sorted, Field CommandCode::*field, const Value& value) {
    const auto it = std::ranges::lower_bound(sorted, value, {}, field);
    // lower_bound gives the first entry not less than the value, which may be a neighbour or the
    // end, hence both checks.
    return it != sorted.end() && (*it).*field == value ? &*it : nullptr;
}

const CommandCode* FindInTable(std::string_view name) {
    return FindIn(kTableByName, &CommandCode::name, name);
}
const CommandCode* FindInTable(std::uint16_t code) {
    return FindIn(kTableByCode, &CommandCode::code, code);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // The npos case has returned above, so the last non-blank exists and lies at or after first.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Command names are made of letters, digits, "." and "_".
bool IsCommandName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

// A decimal code from 1 to 65535; 0 stays the code of every name without one.
std::optional<std::uint16_t> ParseCode(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12x" parses as 12 but stops before the "x".
    // "70000" fits an unsigned and is caught by the upper bound, before the cast could wrap it to
    // 4464.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value == 0 || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

CommandCodes& CommandCodes::Instance() {
    // The initialiser runs once even if several threads call first, so nobody gets the instance
    // before the build's extras are in.
    static CommandCodes* instance = [] {
        auto* codes = new CommandCodes; // lives for the whole process, also during static destruction
        codes->AddExtraCodes(casino::build::kExtraCommandCodes);
        return codes;
    }();
    return *instance;
}

std::span<const CommandCode> CommandCodes::Table() {
    return kCommandTable;
}

std::string CommandCodes::KeyOf(std::uint16_t code) {
    return std::to_string(code >> 8) + std::to_string(code & 0xFF);
}

std::uint16_t CommandCodes::CodeNumberOf(std::string_view name) const {
    if (const CommandCode* entry = FindInTable(name)) {
        return entry->code;
    }
    return ExtraCodeOf(name);
}

std::uint16_t CommandCodes::ExtraCodeOf(std::string_view name) const {
    std::shared_lock lock(extrasMutex_);
    const auto it = extraCodeOfName_.find(name);
    return it != extraCodeOfName_.end() ? it->second : 0;
}

std::string CommandCodes::CodeOf(std::string_view name) const {
    return std::to_string(CodeNumberOf(name));
}

std::string CommandCodes::NameOf(std::uint16_t code) const {
    if (const CommandCode* entry = FindInTable(code)) {
        return std::string(entry->name);
    }
    std::shared_lock lock(extrasMutex_);
    const auto it = extraNameOfCode_.find(code);
    return it != extraNameOfCode_.end() ? it->second : std::string();
}

std::size_t CommandCodes::AddExtraCodes(std::string_view text) {
    std::size_t added = 0;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view entry = Trimmed(text.substr(0, end));
        // Steps past the ";" or, after the last part, empties the text to end the loop. "A=1;;B=2"
        // yields three parts, the middle one skipped without an error.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!entry.empty() && AddExtraCode(entry)) {
            ++added;
        }
    }
    return added;
}

bool CommandCodes::AddExtraCode(std::string_view entry) {
    const auto equals = entry.find('=');
    const std::string_view name = Trimmed(entry.substr(0, equals));
    // Splitting at the first "=" leaves "1=2" as the code of "A=1=2", which ParseCode refuses.
    const std::optional<std::uint16_t> code =
        equals == std::string_view::npos ? std::nullopt : ParseCode(Trimmed(entry.substr(equals + 1)));
    std::string refusal;
    if (!IsCommandName(name) || !code) {
        refusal = "not of the form NAME=CODE with a code from 1 to 65535";
    }
    // Held from the check through both inserts; otherwise two threads could both find the same
    // name or code free.
    std::unique_lock lock(extrasMutex_);
    if (refusal.empty()) {
        refusal = RefusalOf(name, *code);
    }
    if (!refusal.empty()) {
        // Released before logging, so lookups don't wait on the log.
        lock.unlock();
        engine::Log::Error("CommandCodes: extra code \"" + std::string(entry) + "\" refused: " + refusal);
        return false;
    }
    extraCodeOfName_.emplace(std::string(name), *code);
    extraNameOfCode_.emplace(*code, std::string(name));
    return true;
}

// Why an extra code cannot be added, or empty when it can. Called with the extras locked.
std::string CommandCodes::RefusalOf(std::string_view name, std::uint16_t code) const {
    if (FindInTable(name) || extraCodeOfName_.contains(name)) {
        return std::string(name) + " already has a code";
    }
    // Keys carry no separator, so different codes can share one: 267 (bytes 1 and 11) and 2817 (11
    // and 1) both give "111". Comparing codes alone would miss that, so every entry's key is
    // compared.
    const std::string key = KeyOf(code);
    const auto clash = [&](std::string_view otherName, std::uint16_t otherCode) -> std::string {
        const std::string other = std::string(otherName) + " (" + std::to_string(otherCode) + ")";
        if (otherCode == code) {
            return "the code is that of " + other;
        }
        return KeyOf(otherCode) == key ? "its key " + key + " is that of " + other : std::string();
    };
    for (const CommandCode& entry : kCommandTable) {
        if (std::string refusal = clash(entry.name, entry.code); !refusal.empty()) {
            return refusal;
        }
    }
    for (const auto& [otherCode, otherName] : extraNameOfCode_) {
        if (std::string refusal = clash(otherName, otherCode); !refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

} // namespace core
