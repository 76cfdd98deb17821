#pragma once

#include <cstdint>

namespace shell {

// How a localised label writes its text.
enum class LetterCase : int32_t { None = 0, UpperCase = 1, LowerCase = 2, CamelCase = 3 };

} // namespace shell
