#pragma once

#include "core/net/BigEndian.h"
#include "core/net/CommandName.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// An outgoing frame under construction: the 16-bit big-endian command code, then the command's fields in the
// order the command defines. Integers are big-endian two's complement; a unicode string is a 16-bit count of
// UTF-16 units and the units big-endian; an ASCII string a 1-byte length and 7-bit bytes; a byte list a 16-bit
// count and one byte per item.
//
// The builder does not know a command's layout: the sender writes the header first and then exactly its fields.
// A field longer than its encoding can carry throws MessageError and appends nothing. The fields are written
// straight into the vector that becomes the frame:
//
//     CommandMessage bet("TAIXIU.BET");
//     bet.WriteHeader();
//     bet.WriteLong(amount);
//     bet.WriteByte(gate);
//     client.Send(std::move(bet), *this, ...);   // the frame moves out of the message without a copy
class CommandMessage {
public:
    // The code comes from CommandCodes; a name without one gives code 0.
    explicit CommandMessage(CommandName name);

    std::int32_t Code() const { return code_; }

    // The two code bytes, high byte first.
    void WriteHeader() { AppendBigEndian(static_cast<std::uint16_t>(code_)); }

    // The low 8, 16, 32 or 64 bits of the value.
    void WriteByte(int value) { AppendBigEndian(static_cast<std::uint8_t>(value)); }
    void WriteShort(int value) { AppendBigEndian(static_cast<std::uint16_t>(value)); }
    void WriteInt(std::int32_t value) { AppendBigEndian(value); }
    void WriteLong(std::int64_t value) { AppendBigEndian(value); }

    // UTF-8 text as UTF-16; at most 32767 units (a character outside the Basic Multilingual Plane takes two).
    void WriteUnicodeString(std::string_view text);
    // Text as 7-bit ASCII, each other character as "?"; at most 255 characters.
    void WriteAsciiString(std::string_view text);
    // The same with a 4-byte length; at most 2^31 - 1 characters.
    void WriteLongAsciiString(std::string_view text);
    // One byte per item, the low 8 bits of each; at most 32767 items.
    void WriteByteList(const std::vector<int>& items);

    // The frame so far; the message stays usable.
    std::vector<std::uint8_t> ToBytes() const& { return {frame_.begin(), frame_.begin() + Size()}; }
    // The frame itself, without a copy; the message is left empty.
    std::vector<std::uint8_t> ToBytes() && {
        frame_.resize(size_);
        size_ = 0;
        return std::move(frame_);
    }

private:
    std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(size_); }
    // Makes room for `count` more bytes at the end of the frame and returns where they go. The vector is kept as
    // long as its room, so a field is plain stores after one comparison.
    std::uint8_t* Extend(std::size_t count) {
        if (frame_.size() - size_ < count) {
            Grow(count);
        }
        std::uint8_t* at = frame_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(std::size_t count);

    template <typename Int> void AppendBigEndian(Int value) { StoreBigEndian(Extend(sizeof(Int)), value); }
    // The length as a Length (unsigned byte or signed 32-bit), then one byte per character.
    template <typename Length> void AppendAscii(std::string_view text, std::string_view field);

    std::int32_t code_;
    std::vector<std::uint8_t> frame_; // the frame is its first size_ bytes, the rest room to grow into
    std::size_t size_ = 0;
};

} // namespace core
