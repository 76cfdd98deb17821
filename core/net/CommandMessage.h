#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace core {

// An outgoing frame under construction: the 16-bit big-endian command code, then the command's fields in the
// order the command defines. Integers are big-endian two's complement; a unicode string is a 16-bit count of
// UTF-16 units and the units big-endian; an ASCII string a 1-byte length and 7-bit bytes; a byte list a 16-bit
// count and one byte per item.
//
// The builder does not know a command's layout: the sender writes the header first and then exactly its fields.
// A field longer than its encoding can carry throws MessageError and appends nothing.
class CommandMessage {
public:
    // The code comes from CommandCodes; a name without one gives code 0.
    explicit CommandMessage(std::string_view name);

    std::int32_t Code() const { return code_; }

    // The two code bytes, high byte first.
    void WriteHeader();

    // The low 8, 16, 32 or 64 bits of the value.
    void WriteByte(int value);
    void WriteShort(int value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);

    // UTF-8 text as UTF-16; at most 32767 units (a character outside the Basic Multilingual Plane takes two).
    void WriteUnicodeString(std::string_view text);
    // Text as 7-bit ASCII, each other character as "?"; at most 255 characters.
    void WriteAsciiString(std::string_view text);
    // The same with a 4-byte length; at most 2^31 - 1 characters.
    void WriteLongAsciiString(std::string_view text);
    // One byte per item, the low 8 bits of each; at most 32767 items.
    void WriteByteList(const std::vector<int>& items);

    // The frame so far; the message stays usable.
    std::vector<std::uint8_t> ToBytes() const;

private:
    // Makes room for `count` more bytes at the end of the frame and returns where they go.
    std::uint8_t* Extend(std::size_t count);
    template <typename Int> void AppendBigEndian(Int value);
    // The length as a Length (unsigned byte or signed 32-bit), then one byte per character.
    template <typename Length> void AppendAscii(std::string_view text, std::string_view field);

    std::int32_t code_;
    std::vector<std::uint8_t> buffer_; // the frame is its first size_ bytes; the rest is room to grow
    std::size_t size_ = 0;
};

} // namespace core
