#pragma once

#include "core/net/MessageError.h"
#include "platform/engine/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace lobby {

// Reads a frame's fields whole before anything is shown: a frame too short for them is logged and read as
// nothing, so a list cut short adds no row.
template <class Read> auto ReadWhole(std::string_view command, Read&& read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const core::MessageError& error) {
        engine::Log::Warning(std::string(command) + " dropped, its frame is too short: " + error.what());
        return std::nullopt;
    }
}

} // namespace lobby
