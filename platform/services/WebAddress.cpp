/*
 * Checks an address step by step, from emptiness and length to scheme and host, and returns the
 * reason of the first check that fails. The later checks rely on the earlier ones, so their order
 * matters. The host is cut out by plain text search, which also serves as the last check.
 */
#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

constexpr size_t kMaxLength = 8192;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

} // namespace

std::optional<std::string> WebAddressProblem(std::string_view address) {
    if (address.empty()) {
        return "the address is empty";
    }
    if (address.size() > kMaxLength) {
        return "the address is longer than " + std::to_string(kMaxLength) + " bytes";
    }
    if (address.front() == '-') {
        return "the address starts with '-'";
    }
    // Bytes from 0x80 up pass; as signed chars they would be negative and count as blanks.
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return "the address holds a blank or a control character";
        }
    }
    size_t colon = address.find(':');
    // Without a colon this is the whole address, which the npos test below turns away. The
    // emptiness test must stay ahead of scheme[0].
    std::string_view scheme = address.substr(0, colon);
    if (colon == std::string_view::npos || scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) {
        return "the address has no scheme";
    }
    std::string lower = Lower(scheme);
    if (lower != "http" && lower != "https") {
        // "localhost:8080" ends here, with "localhost" taken as its scheme.
        return "the scheme '" + lower.substr(0, 16) + "' is not http or https";
    }
    // For "http:" the substr starts at the very end and yields an empty text, not an exception.
    if (address.substr(colon + 1, 2) != "//" || WebAddressHost(address).empty()) {
        return "the address has no host";
    }
    return std::nullopt;
}

// A port stays in the result: the authority "u:p@host:80" gives "host:80".
std::string WebAddressHost(std::string_view address) {
    size_t start = address.find("://");
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view rest = address.substr(start + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials before '@' stay out of the log.
    size_t at = authority.rfind('@');
    return std::string(at == std::string_view::npos ? authority : authority.substr(at + 1));
}

} // namespace services
