#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// Why an address may not be opened as a web page, or nothing when it may: it must be an absolute http or https
// address with a host, of printable characters only (no blanks or control characters), not starting with '-'
// (a program would read it as an option), and at most 8 KiB long. The reason never quotes the address, which
// may carry a session token.
std::optional<std::string> WebAddressProblem(std::string_view address);

// The host part of an address that passed the check, for the log.
std::string WebAddressHost(std::string_view address);

} // namespace services
