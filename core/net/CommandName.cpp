/*
 * Looks up names made at run time through CommandCodes, and extra codes at each call.
 */
#include "core/net/CommandName.h"

#include "core/net/CommandCodes.h"

namespace core {

CommandName::CommandName(std::string_view name) : code_(CommandCodes::Instance().CodeNumberOf(name)), resolved_(true) {}

std::uint16_t CommandName::ExtraCode() const {
    return CommandCodes::Instance().ExtraCodeOf(name_);
}

} // namespace core
