#pragma once

#include "core/net/BigEndian.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A received frame read field by field from the front of its body (the bytes after the two code bytes), in the
// encodings that CommandMessage writes. Every read that needs more bytes than remain, or meets a negative count,
// throws MessageError and leaves the reader where it was; nothing read from the wire can make it allocate more
// than the frame holds.
class IncomingMessage {
public:
    // Throws MessageError for a frame shorter than its two code bytes.
    explicit IncomingMessage(std::vector<std::uint8_t> frame);

    // The 16-bit code of the frame: replies and pushes are matched by it.
    std::uint16_t Code() const { return static_cast<std::uint16_t>((frame_[0] << 8) | frame_[1]); }
    // The decimal of the first code byte followed by that of the second ("146" for 302).
    std::string Key() const;

    // A signed byte, -128 to 127; with `peek` it stays unread.
    int ReadByte(bool peek = false) {
        const int value = ReadInteger<std::int8_t>("byte");
        offset_ -= peek ? 1 : 0;
        return value;
    }
    std::int16_t ReadShort() { return ReadInteger<std::int16_t>("short"); }
    std::int32_t ReadInt() { return ReadInteger<std::int32_t>("int"); }
    std::int64_t ReadLong() { return ReadInteger<std::int64_t>("long"); }

    // UTF-16 from the wire as UTF-8; a lone surrogate becomes U+FFFD.
    std::string ReadUnicodeString();
    // Each byte above 0x7F becomes "?".
    std::string ReadAsciiString();
    // Items -128 to 127.
    std::vector<int> ReadByteList();
    std::vector<std::string> ReadStringList();

    // A new frame of two zero bytes (key "00") and the unread body, for another reader; this one does not move.
    std::vector<std::uint8_t> CopyUnreadAsFrame() const;

    // Bytes of the body not read yet.
    std::size_t Remaining() const { return frame_.size() - offset_; }

private:
    class Cursor;

    // One bounds check, then the value's bytes in one load.
    template <typename Int> Int ReadInteger(const char* field) {
        if (Remaining() < sizeof(Int)) {
            FailPastTheEnd(field, sizeof(Int));
        }
        const Int value = LoadBigEndian<Int>(frame_.data() + offset_);
        offset_ += sizeof(Int);
        return value;
    }
    [[noreturn, gnu::noinline, gnu::cold]] void FailPastTheEnd(const char* field, std::size_t needed) const;

    std::vector<std::uint8_t> frame_;
    std::size_t offset_ = 2;
};

} // namespace core
