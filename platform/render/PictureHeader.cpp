#include "platform/render/PictureHeader.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace render {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t BigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint16_t LittleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::optional<PictureSize> Checked(uint32_t width, uint32_t height) {
    // PNG allows up to 2^31 - 1; anything wider than an int is no picture we draw.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk, which must come first.
std::optional<PictureSize> PngSize(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return Checked(BigEndian32(data + 16), BigEndian32(data + 20));
}

std::optional<PictureSize> GifSize(const uint8_t* data, size_t size) {
    if (size < 10 || (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0)) {
        return std::nullopt;
    }
    return Checked(LittleEndian16(data + 6), LittleEndian16(data + 8));
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<PictureSize> JpegSize(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return std::nullopt;
    }
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) {
            return std::nullopt;
        }
        uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        uint16_t length = BigEndian16(data + at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > size) {
                return std::nullopt;
            }
            return Checked(BigEndian16(data + at + 7), BigEndian16(data + at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(const uint8_t* data, size_t size) {
    if (!data) {
        return std::nullopt;
    }
    if (auto png = PngSize(data, size)) {
        return png;
    }
    if (auto gif = GifSize(data, size)) {
        return gif;
    }
    return JpegSize(data, size);
}

std::optional<PictureSize> ReadPictureSizeOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // A PNG or GIF header fits in the first few bytes; a JPEG's frame may follow large metadata blocks.
    std::vector<uint8_t> head(64 * 1024);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(file.gcount()));
    return ReadPictureSize(head.data(), head.size());
}

} // namespace render
