#pragma once

#include "core/net/CommandTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>

namespace core {

// The command names of the client and their 16-bit codes on the wire. The server uses the same numbers, so the
// built-in table is part of the protocol. A name the table lacks goes out as code 0 (key "00"); a deployment
// whose server knows codes for such names lists them as extra codes, which are consulted only for names the
// table does not have.
//
// Lookups in the built-in table take no lock; the extra codes are guarded, so any thread may look up while the
// app adds extras at start-up.
class CommandCodes {
public:
    // The shared instance, holding the built-in table and the extra codes of the build settings.
    static CommandCodes& Instance();

    // The built-in table alone, without the build's extra codes.
    CommandCodes() = default;
    CommandCodes(const CommandCodes&) = delete;
    CommandCodes& operator=(const CommandCodes&) = delete;

    // The decimal code of a name, "0" for a name with no code. Names are case-sensitive.
    std::string CodeOf(std::string_view name) const;
    // The same as a number, 0 for a name with no code.
    std::uint16_t CodeNumberOf(std::string_view name) const;
    // The extra code of a name the built-in table lacks, 0 when it has none; what CommandName asks for a name
    // written in the code that the table does not have.
    std::uint16_t ExtraCodeOf(std::string_view name) const;
    // The name of a code, empty for a code with no name.
    std::string NameOf(std::uint16_t code) const;

    // The key of a code: the decimal of its high byte followed by that of its low byte (302 -> "146").
    static std::string KeyOf(std::uint16_t code);

    // Adds extra codes from "NAME=CODE;NAME=CODE" (spaces around the parts and empty parts are allowed). An entry
    // that is malformed, names a command that already has a code, or whose code or key is already taken (the
    // key is what replies are matched by) is refused with a logged error; the others are kept. Returns how
    // many entries were added.
    std::size_t AddExtraCodes(std::string_view text);

    // The built-in table: 190 entries in the protocol's order.
    static std::span<const CommandCode> Table();

private:
    bool AddExtraCode(std::string_view entry);
    std::string RefusalOf(std::string_view name, std::uint16_t code) const;

    mutable std::shared_mutex extrasMutex_;
    std::map<std::string, std::uint16_t, std::less<>> extraCodeOfName_;
    std::map<std::uint16_t, std::string> extraNameOfCode_;
};

} // namespace core
