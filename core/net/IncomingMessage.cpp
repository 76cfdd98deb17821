/*
 * Decodes the parts of a frame whose size is itself on the wire: strings and lists. A public read
 * makes a Cursor at offset_, takes the length or count, then the contents, and commits last. Each
 * byte a Cursor hands out passes the bounds check in Take, and a failed check throws with the
 * frame's key in the text. The integer reads in the header advance the same offset_, so both kinds
 * of read can be mixed in wire order.
 */
#include "core/net/IncomingMessage.h"

#include "core/net/CommandCodes.h"
#include "core/net/MessageError.h"
#include "core/util/Utf.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace core {

// Reads from a copy of the reader's position, so a read of several parts that fails half-way leaves the reader
// unmoved; the read that succeeds commits the position.
class IncomingMessage::Cursor {
public:
    explicit Cursor(IncomingMessage& message) : message_(message), position_(message.offset_) {}

    void Commit() { message_.offset_ = position_; }

    std::span<const std::uint8_t> Take(std::size_t count, std::string_view field) {
        // Cannot wrap: the constructor ensures two bytes, offset_ starts at 2, and the position
        // moves only after the check below.
        const std::size_t remaining = message_.frame_.size() - position_;
        if (count > remaining) {
            FailPastTheEnd(field, "", count, remaining);
        }
        const auto bytes = std::span<const std::uint8_t>(message_.frame_).subspan(position_, count);
        position_ += count;
        return bytes;
    }

    std::uint8_t TakeLength(std::string_view field) { return Take(1, field)[0]; }

    // A signed 16-bit count of items that take at least `itemBytes` each; checked against what remains before
    // anyone allocates for it.
    std::size_t TakeCount(std::string_view field, std::size_t itemBytes) {
        const auto bytes = Take(2, field);
        // The cast brings out the sign: FF FE joins to 65534 and becomes -2, which is refused
        // before it can turn into a huge size_t.
        const auto count = static_cast<std::int16_t>((bytes[0] << 8) | bytes[1]);
        if (count < 0) {
            Fail(std::string(field) + " has the negative count " + std::to_string(count));
        }
        const std::size_t remaining = message_.frame_.size() - position_;
        // At most 32767 items, so the product cannot overflow. Three strings need at least 6 bytes
        // for their counts; with 5 left the list is refused here.
        if (static_cast<std::size_t>(count) * itemBytes > remaining) {
            FailPastTheEnd(field, " of " + std::to_string(count) + " items", count * itemBytes, remaining);
        }
        return static_cast<std::size_t>(count);
    }

    std::string TakeUnicodeString() {
        // The count is in UTF-16 units, so a character written as a surrogate pair counts as two
        // and takes four bytes.
        const std::size_t units = TakeCount("unicode string", 2);
        return Utf16BeToUtf8(Take(2 * units, "unicode string"));
    }

private:
    // Out of line, so the reads stay small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] void FailPastTheEnd(std::string_view field, const std::string& items,
                                                               std::size_t needed, std::size_t remaining) const {
        Fail(std::string(field) + items + " needs " + (items.empty() ? "" : "at least ") + std::to_string(needed) +
             " bytes but " + std::to_string(remaining) + " remain");
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw MessageError("frame " + message_.Key() + ": " + what);
    }

    IncomingMessage& message_;
    std::size_t position_;
};

IncomingMessage::IncomingMessage(std::vector<std::uint8_t> frame) : frame_(std::move(frame)) {
    // Code() indexes bytes 0 and 1 unchecked and Remaining() subtracts an offset of 2; both rely
    // on this check.
    if (frame_.size() < 2) {
        throw MessageError("frame of " + std::to_string(frame_.size()) + " bytes has no command code");
    }
}

std::string IncomingMessage::Key() const {
    return CommandCodes::KeyOf(Code());
}

void IncomingMessage::FailPastTheEnd(const char* field, std::size_t needed) const {
    throw MessageError("frame " + Key() + ": " + field + " needs " + std::to_string(needed) + " bytes but " +
                       std::to_string(Remaining()) + " remain");
}

std::string IncomingMessage::ReadUnicodeString() {
    Cursor cursor(*this);
    std::string text = cursor.TakeUnicodeString();
    cursor.Commit();
    return text;
}

std::string IncomingMessage::ReadAsciiString() {
    Cursor cursor(*this);
    const std::size_t length = cursor.TakeLength("ASCII string");
    std::string text = AsciiFromBytes(cursor.Take(length, "ASCII string"));
    cursor.Commit();
    return text;
}

std::vector<int> IncomingMessage::ReadByteList() {
    Cursor cursor(*this);
    const auto bytes = cursor.Take(cursor.TakeCount("byte list", 1), "byte list");
    std::vector<int> items(bytes.begin(), bytes.end());
    // The bytes were copied as 0 to 255; the cast gives them their sign, so 0xFF goes from 255 to
    // -1.
    for (int& item : items) {
        item = static_cast<std::int8_t>(item);
    }
    cursor.Commit();
    return items;
}

std::vector<std::string> IncomingMessage::ReadStringList() {
    Cursor cursor(*this);
    const std::size_t count = cursor.TakeCount("string list", 2); // each string has at least its count
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        texts.push_back(cursor.TakeUnicodeString());
    }
    // Reached only when every string was read: a failure in the third also leaves the count and
    // the first two unread.
    cursor.Commit();
    return texts;
}

std::vector<std::uint8_t> IncomingMessage::CopyUnreadAsFrame() const {
    std::vector<std::uint8_t> frame(2 + Remaining(), 0);
    std::copy(frame_.begin() + static_cast<std::ptrdiff_t>(offset_), frame_.end(), frame.begin() + 2);
    return frame;
}

} // namespace core
