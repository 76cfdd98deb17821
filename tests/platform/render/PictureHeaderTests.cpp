/*
 * Builds the first bytes of pictures by hand and checks that ReadPictureSize finds width and
 * height in them, or gives nothing. No image data follows, so the size has to come from the header
 * alone.
 */
#include "platform/render/PictureHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t value : {width, height}) {
        // Highest byte first, as PNG stores numbers: 300 becomes 0, 0, 1, 44.
        for (int shift : {24, 16, 8, 0}) {
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    return bytes;
}

std::optional<render::PictureSize> SizeOf(const Bytes& bytes) {
    return render::ReadPictureSize(bytes.data(), bytes.size());
}

TEST(PictureHeaderTests, ReadsTheSizeOfPngGifAndJpeg) {
    // GIF stores its sizes low byte first, unlike the other two formats: 0x40 + 0x01 * 256 = 320.
    Bytes gif{'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xF0, 0x00};
    // SOI, an APP0 block of 16 bytes to skip, then a baseline frame header: 8 bits, 480 rows, 640 columns
    Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    // The block's length of 16 counts its own two bytes, so 14 are left to fill.
    jpeg.resize(jpeg.size() + 14, 0);
    for (uint8_t b : {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03}) {
        jpeg.push_back(b);
    }
    struct Case {
        const char* name;
        Bytes bytes;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{"png", PngHeader(300, 200), 300, 200}, Case{"gif", gif, 320, 240}, Case{"jpeg", jpeg, 640, 480}}) {
        auto size = SizeOf(c.bytes);
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

TEST(PictureHeaderTests, ShortMalformedOrUnknownHeadersGiveNothing) {
    Bytes png = PngHeader(300, 200);
    // 16 bytes stand before the size, so a cut at 20 keeps the width and loses the height.
    Bytes cut(png.begin(), png.begin() + 20);
    Bytes zeroWide = PngHeader(0, 200);
    Bytes jpegCut{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08};
    // A block length includes its own two bytes, so 0 is impossible and must end the search.
    Bytes jpegZeroLength{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0};
    Bytes text{'<', 'h', 't', 'm', 'l', '>'};
    for (const Bytes& bytes : {cut, zeroWide, jpegCut, jpegZeroLength, text, Bytes{}}) {
        EXPECT_FALSE(SizeOf(bytes));
    }
    EXPECT_FALSE(render::ReadPictureSize(nullptr, 10));
}

} // namespace
