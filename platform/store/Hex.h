#pragma once

#include <cstddef>
#include <string>

namespace store {

// Bytes as lower-case hex, two characters a byte.
std::string ToHex(const unsigned char* bytes, std::size_t size);

// `bytes` bytes from the system's random source, as lower-case hex: identifiers no one can guess.
std::string RandomHex(std::size_t bytes);

} // namespace store
