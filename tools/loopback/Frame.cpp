/*
 * Builds a frame by appending to one growing buffer: the constructor puts the command code in
 * front, and the field writers add to the end in call order, each returning the frame so that
 * calls chain. Integers pass through BigEndian, and counted fields write their length through
 * Count before their contents.
 */
#include "tools/loopback/Frame.h"

#include "tools/loopback/Utf16.h"

#include <stdexcept>

namespace loopback {

Frame::Frame(uint16_t code) : code_(code) {
    BigEndian(code, 2);
}

Frame Frame::Reply(uint16_t code) {
    Frame frame(code);
    frame.Byte(0);
    return frame;
}

Frame Frame::Error(uint16_t code, std::string_view text, uint8_t status) {
    // Reply writes status 0, so a refusal with it could not be told from a reply.
    if (status == 0)
        throw std::invalid_argument("an error reply needs a non-zero status");
    Frame frame(code);
    frame.Byte(status).Unicode(text);
    return frame;
}

void Frame::BigEndian(uint64_t value, int byteCount) {
    // Highest byte first: 302 in two bytes gives 1 at shift 8, then 46 at shift 0.
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<uint8_t>(value >> shift));
}

void Frame::Count(size_t count, size_t limit, const char* what) {
    // Throws before a byte of the field is written, so the frame stays as it was.
    if (count > limit)
        throw std::length_error(std::string(what) + " too long for its count field");
    // The limit also picks the width: 0xFF means a one-byte count, 0xFFFF two bytes.
    BigEndian(count, limit > 0xFF ? 2 : 1);
}

Frame& Frame::Byte(int value) {
    BigEndian(static_cast<uint64_t>(value), 1);
    return *this;
}

Frame& Frame::Short(int value) {
    BigEndian(static_cast<uint64_t>(value), 2);
    return *this;
}

Frame& Frame::Int(int32_t value) {
    BigEndian(static_cast<uint64_t>(static_cast<int64_t>(value)), 4);
    return *this;
}

Frame& Frame::Long(int64_t value) {
    BigEndian(static_cast<uint64_t>(value), 8);
    return *this;
}

Frame& Frame::Unicode(std::string_view utf8) {
    std::u16string units = Utf8ToUtf16(utf8);
    // A character above U+FFFF counts twice, once for each half of its surrogate pair.
    Count(units.size(), 0xFFFF, "unicode string");
    for (char16_t unit : units)
        BigEndian(unit, 2);
    return *this;
}

Frame& Frame::Ascii(std::string_view text) {
    Count(text.size(), 0xFF, "ASCII string");
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

Frame& Frame::ByteList(const std::vector<int>& items) {
    Count(items.size(), 0xFFFF, "byte list");
    for (int item : items)
        Byte(item);
    return *this;
}

Frame& Frame::StringList(const std::vector<std::string>& items) {
    Count(items.size(), 0xFFFF, "string list");
    for (const std::string& item : items)
        Unicode(item);
    return *this;
}

Frame& Frame::Raw(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

} // namespace loopback
