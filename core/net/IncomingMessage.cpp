#include "core/net/IncomingMessage.h"

#include "core/net/CommandCodes.h"
#include "core/net/MessageError.h"
#include "core/util/Utf.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

// Reads from a copy of the reader's position, so a read that fails half-way leaves the reader unmoved; the
// read that succeeds commits the position.
class IncomingMessage::Cursor {
public:
    explicit Cursor(IncomingMessage& message) : message_(message), position_(message.offset_) {}

    void Commit() { message_.offset_ = position_; }

    std::span<const std::uint8_t> Take(std::size_t count, std::string_view field) {
        const std::size_t remaining = message_.frame_.size() - position_;
        if (count > remaining) {
            FailPastTheEnd(field, "", count, remaining);
        }
        const auto bytes = std::span<const std::uint8_t>(message_.frame_).subspan(position_, count);
        position_ += count;
        return bytes;
    }

    template <typename Int> Int TakeInt(std::string_view field) {
        std::make_unsigned_t<Int> bits = 0;
        for (const std::uint8_t byte : Take(sizeof(Int), field)) {
            bits = static_cast<std::make_unsigned_t<Int>>((bits << 8) | byte);
        }
        return static_cast<Int>(bits); // two's complement, so this sign-extends
    }

    // A signed 16-bit count of items that take at least `itemBytes` each; checked against what remains before
    // anyone allocates for it.
    std::size_t TakeCount(std::string_view field, std::size_t itemBytes) {
        const std::int16_t count = TakeInt<std::int16_t>(field);
        if (count < 0) {
            Fail(std::string(field) + " has the negative count " + std::to_string(count));
        }
        const std::size_t remaining = message_.frame_.size() - position_;
        if (static_cast<std::size_t>(count) * itemBytes > remaining) {
            FailPastTheEnd(field, " of " + std::to_string(count) + " items", count * itemBytes, remaining);
        }
        return static_cast<std::size_t>(count);
    }

    std::string TakeUnicodeString() {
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
        throw MessageError("frame " + message_.key_ + ": " + what);
    }

    IncomingMessage& message_;
    std::size_t position_;
};

IncomingMessage::IncomingMessage(std::vector<std::uint8_t> frame) : frame_(std::move(frame)) {
    if (frame_.size() < 2) {
        throw MessageError("frame of " + std::to_string(frame_.size()) + " bytes has no command code");
    }
    key_ = CommandCodes::KeyOf(static_cast<std::uint16_t>((frame_[0] << 8) | frame_[1]));
}

int IncomingMessage::ReadByte(bool peek) {
    Cursor cursor(*this);
    const int value = cursor.TakeInt<std::int8_t>("byte");
    if (!peek) {
        cursor.Commit();
    }
    return value;
}

template <typename Int> Int IncomingMessage::ReadInteger(std::string_view field) {
    Cursor cursor(*this);
    const Int value = cursor.TakeInt<Int>(field);
    cursor.Commit();
    return value;
}

std::int16_t IncomingMessage::ReadShort() {
    return ReadInteger<std::int16_t>("short");
}

std::int32_t IncomingMessage::ReadInt() {
    return ReadInteger<std::int32_t>("int");
}

std::int64_t IncomingMessage::ReadLong() {
    return ReadInteger<std::int64_t>("long");
}

std::string IncomingMessage::ReadUnicodeString() {
    Cursor cursor(*this);
    std::string text = cursor.TakeUnicodeString();
    cursor.Commit();
    return text;
}

std::string IncomingMessage::ReadAsciiString() {
    Cursor cursor(*this);
    const std::size_t length = cursor.TakeInt<std::uint8_t>("ASCII string");
    std::string text = AsciiFromBytes(cursor.Take(length, "ASCII string"));
    cursor.Commit();
    return text;
}

std::vector<int> IncomingMessage::ReadByteList() {
    Cursor cursor(*this);
    const auto bytes = cursor.Take(cursor.TakeCount("byte list", 1), "byte list");
    std::vector<int> items;
    items.reserve(bytes.size());
    for (const std::uint8_t byte : bytes) {
        items.push_back(static_cast<std::int8_t>(byte));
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
    cursor.Commit();
    return texts;
}

std::vector<std::uint8_t> IncomingMessage::CopyUnreadAsFrame() const {
    std::vector<std::uint8_t> frame(2 + Remaining(), 0);
    std::copy(frame_.begin() + static_cast<std::ptrdiff_t>(offset_), frame_.end(), frame.begin() + 2);
    return frame;
}

} // namespace core
