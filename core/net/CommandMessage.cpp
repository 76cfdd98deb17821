#include "core/net/CommandMessage.h"

#include "core/net/CommandCodes.h"
#include "core/net/MessageError.h"
#include "core/util/Utf.h"

#include <limits>
#include <string>
#include <type_traits>

namespace core {
namespace {

constexpr std::size_t kMaxShortCount = 32767; // readers take 16-bit counts as signed
constexpr std::size_t kMaxAsciiLength = 255;
constexpr std::size_t kMaxLongAsciiLength = std::numeric_limits<std::int32_t>::max();

// A length prefix that cannot hold the length would put every later field out of step, so refuse the field.
void CheckLength(std::int32_t code, std::string_view field, std::size_t length, std::size_t limit) {
    if (length > limit) {
        throw MessageError("command " + std::to_string(code) + ": " + std::string(field) + " of length " +
                           std::to_string(length) + " is longer than " + std::to_string(limit));
    }
}

} // namespace

CommandMessage::CommandMessage(std::string_view name) : code_(CommandCodes::Instance().CodeNumberOf(name)) {}

template <typename Int> void CommandMessage::AppendBigEndian(Int value) {
    const auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (int shift = 8 * (sizeof(Int) - 1); shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void CommandMessage::WriteHeader() {
    AppendBigEndian(static_cast<std::uint16_t>(code_));
}

void CommandMessage::WriteByte(int value) {
    AppendBigEndian(static_cast<std::uint8_t>(value));
}

void CommandMessage::WriteShort(int value) {
    AppendBigEndian(static_cast<std::uint16_t>(value));
}

void CommandMessage::WriteInt(std::int32_t value) {
    AppendBigEndian(value);
}

void CommandMessage::WriteLong(std::int64_t value) {
    AppendBigEndian(value);
}

void CommandMessage::WriteUnicodeString(std::string_view text) {
    const std::size_t start = bytes_.size();
    bytes_.resize(start + 2); // the count, once it is known
    const std::size_t units = AppendUtf16Be(bytes_, text);
    if (units > kMaxShortCount) {
        bytes_.resize(start);
        CheckLength(code_, "unicode string (UTF-16 units)", units, kMaxShortCount);
    }
    bytes_[start] = static_cast<std::uint8_t>(units >> 8);
    bytes_[start + 1] = static_cast<std::uint8_t>(units & 0xFF);
}

void CommandMessage::WriteAsciiString(std::string_view text) {
    const std::string ascii = ToAscii(text);
    CheckLength(code_, "ASCII string", ascii.size(), kMaxAsciiLength);
    AppendBigEndian(static_cast<std::uint8_t>(ascii.size()));
    bytes_.insert(bytes_.end(), ascii.begin(), ascii.end());
}

void CommandMessage::WriteLongAsciiString(std::string_view text) {
    const std::string ascii = ToAscii(text);
    CheckLength(code_, "long ASCII string", ascii.size(), kMaxLongAsciiLength);
    AppendBigEndian(static_cast<std::int32_t>(ascii.size()));
    bytes_.insert(bytes_.end(), ascii.begin(), ascii.end());
}

void CommandMessage::WriteByteList(const std::vector<int>& items) {
    CheckLength(code_, "byte list", items.size(), kMaxShortCount);
    AppendBigEndian(static_cast<std::uint16_t>(items.size()));
    for (const int item : items) {
        AppendBigEndian(static_cast<std::uint8_t>(item));
    }
}

} // namespace core
