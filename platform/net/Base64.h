#pragma once

#include <string>
#include <string_view>

namespace net {

// Standard Base64 with padding, as Basic credentials carry it.
std::string Base64(std::string_view data);

} // namespace net
