/*
 * Turns bytes into hex text and makes random identifiers by filling a buffer and passing it
 * through the same conversion.
 */
#include "platform/store/Hex.h"

#include "platform/engine/Log.h"

#include <openssl/rand.h>

#include <random>
#include <vector>

namespace store {

std::string ToHex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half goes first: 0xa7 gives 'a', then '7'.
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return hex;
}

// The count is in bytes, so the text is twice as long: 8 gives 16 characters.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        // OpenSSL draws from the kernel; should it ever fail, the kernel source behind random_device still serves.
        engine::Log::Warning("OpenSSL gave no random bytes; using std::random_device");
        std::random_device source;
        for (auto& byte : random) {
            // Keeps the low 8 bits of each draw.
            byte = static_cast<unsigned char>(source());
        }
    }
    return ToHex(random.data(), random.size());
}

} // namespace store
