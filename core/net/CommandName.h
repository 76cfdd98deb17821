#pragma once

#include "core/net/CommandTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace core {

// A command name with its code on the wire. A name written in the code is looked up in the built-in table by the
// compiler, so building a frame or registering a handler costs no lookup at all:
//
//     CommandMessage bet("TAIXIU.BET");                        // code 908, found while compiling
//     CommandMessage start{CommandName(gameCode + ".START")};  // a name made at run time, looked up once here
//
// A name the table lacks has code 0, unless the build lists an extra code for it (CommandCodes); for a written
// name that extra is asked for at each use, since the app adds the extras while it starts.
class CommandName {
public:
    template <std::size_t N> consteval CommandName(const char (&name)[N]) : name_(name, N - 1) { // NOLINT: a name
        for (const CommandCode& entry : kCommandTable) {
            if (entry.name == name_) {
                code_ = entry.code;
                resolved_ = true;
            }
        }
    }
    explicit CommandName(std::string_view name);

    constexpr std::uint16_t Code() const { return resolved_ ? code_ : ExtraCode(); }

private:
    std::uint16_t ExtraCode() const;

    std::string_view name_; // read only for a written name outside the table, which lives as long as the program
    std::uint16_t code_ = 0;
    bool resolved_ = false;
};

} // namespace core
