#include "core/net/CommandMessage.h"

#include "core/net/MessageError.h"
#include "core/util/Utf.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

namespace core {
namespace {

// Most requests fit: a few fields; a longer text grows it once or twice.
constexpr std::size_t kTypicalFrameSize = 64;
constexpr std::size_t kMaxShortCount = 32767; // readers take 16-bit counts as signed

// A length prefix that cannot hold the length would put every later field out of step, so refuse the field.
void CheckLength(std::int32_t code, std::string_view field, std::size_t length, std::size_t limit) {
    if (length > limit) {
        throw MessageError("command " + std::to_string(code) + ": " + std::string(field) + " of length " +
                           std::to_string(length) + " is longer than " + std::to_string(limit));
    }
}

} // namespace

CommandMessage::CommandMessage(CommandName name) : code_(name.Code()), frame_(kTypicalFrameSize) {}

void CommandMessage::Grow(std::size_t count) {
    frame_.resize(std::max(2 * frame_.size(), size_ + count));
}

void CommandMessage::WriteUnicodeString(std::string_view text) {
    constexpr std::string_view field = "unicode string (UTF-16 units)";
    // A unit comes from at most three UTF-8 bytes: refuse what is surely too long before making room for it.
    CheckLength(code_, field, (text.size() + 2) / 3, kMaxShortCount);
    const std::size_t start = size_;
    std::uint8_t* at = Extend(2 + 2 * text.size());
    const std::size_t units = WriteUtf16Be(std::span(at + 2, 2 * text.size()), text);
    if (units > kMaxShortCount) {
        size_ = start;
        CheckLength(code_, field, units, kMaxShortCount);
    }
    at[0] = static_cast<std::uint8_t>(units >> 8);
    at[1] = static_cast<std::uint8_t>(units & 0xFF);
    size_ = start + 2 + 2 * units;
}

template <typename Length> void CommandMessage::AppendAscii(std::string_view text, std::string_view field) {
    const std::string ascii = ToAscii(text);
    CheckLength(code_, field, ascii.size(), static_cast<std::size_t>(std::numeric_limits<Length>::max()));
    AppendBigEndian(static_cast<Length>(ascii.size()));
    std::copy(ascii.begin(), ascii.end(), Extend(ascii.size()));
}

void CommandMessage::WriteAsciiString(std::string_view text) {
    AppendAscii<std::uint8_t>(text, "ASCII string");
}

void CommandMessage::WriteLongAsciiString(std::string_view text) {
    AppendAscii<std::int32_t>(text, "long ASCII string");
}

void CommandMessage::WriteByteList(const std::vector<int>& items) {
    CheckLength(code_, "byte list", items.size(), kMaxShortCount);
    AppendBigEndian(static_cast<std::uint16_t>(items.size()));
    std::uint8_t* at = Extend(items.size());
    for (const int item : items) {
        *at++ = static_cast<std::uint8_t>(item);
    }
}

} // namespace core
