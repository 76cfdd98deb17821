#include "platform/net/HeaderText.h"

namespace net {

std::string HeaderSafe(std::string value) {
    for (char& c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return value;
}

} // namespace net
