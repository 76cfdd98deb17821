#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace loopback {

// A read past the end of a frame, or a frame without its two code bytes.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a frame the client sent, field by field from the front; texts come out as UTF-8. Integers are signed,
// counts unsigned (what the client may write).
class FrameReader {
public:
    explicit FrameReader(std::vector<uint8_t> frame);

    uint16_t Code() const { return code_; }
    // The decimal of byte 0 followed by the decimal of byte 1: code 302 has key "146".
    std::string Key() const;

    int Byte();
    int Short();
    int32_t Int();
    int64_t Long();
    std::string Unicode();
    std::string Ascii();
    std::vector<int> ByteList();
    std::vector<std::string> StringList();

    size_t Remaining() const { return frame_.size() - position_; }

private:
    uint64_t Unsigned(size_t byteCount);
    int64_t Signed(size_t byteCount);

    std::vector<uint8_t> frame_;
    size_t position_ = 2;
    uint16_t code_ = 0;
};

} // namespace loopback
