#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace loopback {

// A frame a loopback server sends: 16-bit big-endian command code, then fields in the channel's encodings.
// Texts go in as UTF-8. The builder checks only what would make the bytes meaningless (a count that does not
// fit its field); it writes any values it is asked for, so tests can send odd data on purpose.
class Frame {
public:
    explicit Frame(uint16_t code);
    // A reply: the code, then status byte 0; the command's fields follow.
    static Frame Reply(uint16_t code);
    // A refusal: the code, a non-zero status byte and the error text.
    static Frame Error(uint16_t code, std::string_view text, uint8_t status = 1);

    Frame& Byte(int value);  // low 8 bits
    Frame& Short(int value); // low 16 bits
    Frame& Int(int32_t value);
    Frame& Long(int64_t value);
    Frame& Unicode(std::string_view utf8); // 16-bit count of UTF-16 units, then UTF-16BE
    Frame& Ascii(std::string_view text);   // 1-byte length, then the bytes as given
    Frame& ByteList(const std::vector<int>& items);
    Frame& StringList(const std::vector<std::string>& items);
    Frame& Raw(const std::vector<uint8_t>& bytes);

    uint16_t Code() const { return code_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    void Count(size_t count, size_t limit, const char* what);
    void BigEndian(uint64_t value, int byteCount);

    uint16_t code_;
    std::vector<uint8_t> bytes_;
};

} // namespace loopback
