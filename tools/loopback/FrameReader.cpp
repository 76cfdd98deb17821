/*
 * Takes a frame apart from front to back with one cursor, which starts behind the two code bytes.
 * Field reads end in Unsigned, which checks the bytes left and moves the cursor; Signed adds the
 * sign, and the counted readers take a count and then that many items. The caller has to ask for
 * the fields in the order they were written, since the bytes do not tell their types.
 */
#include "tools/loopback/FrameReader.h"

#include "tools/loopback/Utf16.h"

#include <utility>

namespace loopback {

FrameReader::FrameReader(std::vector<uint8_t> frame) : frame_(std::move(frame)) {
    if (frame_.size() < 2)
        throw FrameError("a frame of " + std::to_string(frame_.size()) + " bytes has no command code");
    code_ = static_cast<uint16_t>(frame_[0] << 8 | frame_[1]);
}

std::string FrameReader::Key() const {
    return std::to_string(frame_[0]) + std::to_string(frame_[1]);
}

uint64_t FrameReader::Unsigned(size_t byteCount) {
    // Checked before the cursor moves, so a single integer that does not fit leaves the position
    // alone; a counted field that runs out halfway has already used up its earlier items.
    if (Remaining() < byteCount)
        throw FrameError("frame " + Key() + ": needs " + std::to_string(byteCount) + " bytes at offset " +
                         std::to_string(position_) + ", has " + std::to_string(Remaining()));
    uint64_t value = 0;
    for (size_t i = 0; i < byteCount; ++i)
        value = value << 8 | frame_[position_++];
    return value;
}

int64_t FrameReader::Signed(size_t byteCount) {
    uint64_t value = Unsigned(byteCount);
    // One byte leaves 56 unused bits: 0xFF comes back as -1, 0x7F as 127.
    int unusedBits = static_cast<int>(64 - 8 * byteCount);
    // Shift the sign bit to the top and back (arithmetic), which sign-extends.
    return static_cast<int64_t>(value << unusedBits) >> unusedBits;
}

int FrameReader::Byte() {
    return static_cast<int>(Signed(1));
}
int FrameReader::Short() {
    return static_cast<int>(Signed(2));
}
int32_t FrameReader::Int() {
    return static_cast<int32_t>(Signed(4));
}
int64_t FrameReader::Long() {
    return Signed(8);
}

std::string FrameReader::Unicode() {
    size_t count = Unsigned(2);
    std::u16string units;
    units.reserve(count);
    for (size_t i = 0; i < count; ++i)
        units += static_cast<char16_t>(Unsigned(2));
    return Utf16ToUtf8(units);
}

std::string FrameReader::Ascii() {
    size_t length = Unsigned(1);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += static_cast<char>(Unsigned(1));
    return text;
}

std::vector<int> FrameReader::ByteList() {
    size_t count = Unsigned(2);
    std::vector<int> items;
    for (size_t i = 0; i < count; ++i)
        items.push_back(Byte());
    return items;
}

std::vector<std::string> FrameReader::StringList() {
    size_t count = Unsigned(2);
    std::vector<std::string> items;
    for (size_t i = 0; i < count; ++i)
        items.push_back(Unicode());
    return items;
}

} // namespace loopback
