#pragma once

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

    // The decimal of the first code byte followed by that of the second; replies and pushes are matched by it.
    const std::string& Key() const { return key_; }

    // A signed byte, -128 to 127; with `peek` it stays unread.
    int ReadByte(bool peek = false);
    std::int16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();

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
    template <typename Int> Int ReadInteger(std::string_view field);

    std::vector<std::uint8_t> frame_;
    std::size_t offset_ = 2;
    std::string key_;
};

} // namespace core
