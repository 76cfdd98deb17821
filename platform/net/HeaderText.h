#pragma once

#include <string>

namespace net {

// A value for a request header, unable to end the header line: control characters become spaces.
std::string HeaderSafe(std::string value);

} // namespace net
