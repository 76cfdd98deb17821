/*
 * Pins the byte layout that Frame writes and FrameReader reads. Literal bytes come first, since a
 * round trip alone would also pass if both sides shared a mistake; the round trip and the refused
 * inputs follow.
 */
#include "tests/support/Frame.h"
#include "tests/support/FrameReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::Frame;
using testsupport::FrameError;
using testsupport::FrameReader;
using Bytes = std::vector<uint8_t>;

// The test server's own encoder, byte for byte against the channel's layout.
TEST(FrameTests, FieldsAreWrittenInTheChannelEncodings) {
    struct Case {
        const char* name;
        std::function<void(Frame&)> write;
        Bytes body;
    };
    // Unicode has a two-byte count of UTF-16 units, so the emoji counts as 2 (D83D DE00); Ascii
    // has a one-byte length. Short(70000) is 0x11170, of which 0x1170 is kept.
    const Case cases[] = {
        {"empty unicode", [](Frame& f) { f.Unicode(""); }, {0x00, 0x00}},
        {"unicode A é", [](Frame& f) { f.Unicode("Aé"); }, {0x00, 0x02, 0x00, 0x41, 0x00, 0xE9}},
        {"unicode beyond the BMP", [](Frame& f) { f.Unicode("😀"); }, {0x00, 0x02, 0xD8, 0x3D, 0xDE, 0x00}},
        {"ascii abc", [](Frame& f) { f.Ascii("abc"); }, {0x03, 0x61, 0x62, 0x63}},
        {"empty ascii", [](Frame& f) { f.Ascii(""); }, {0x00}},
        {"int -1", [](Frame& f) { f.Int(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"short keeps low 16 bits", [](Frame& f) { f.Short(70000); }, {0x11, 0x70}},
        {"long 1", [](Frame& f) { f.Long(1); }, {0, 0, 0, 0, 0, 0, 0, 0x01}},
        {"byte 255 and -1", [](Frame& f) { f.Byte(255).Byte(-1); }, {0xFF, 0xFF}},
        {"byte list",
         [](Frame& f) {
             f.ByteList({-1, 7});
         },
         {0x00, 0x02, 0xFF, 0x07}},
        {"string list",
         [](Frame& f) {
             f.StringList({"a", ""});
         },
         {0x00, 0x02, 0x00, 0x01, 0x00, 0x61, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        Frame frame(302);
        c.write(frame);
        // Code 302 in big-endian order.
        Bytes expected{0x01, 0x2E};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(frame.Bytes(), expected) << c.name;
    }
}

TEST(FrameTests, ReplyAndErrorStartWithTheStatusByte) {
    // Reply writes status 0 before the fields; Error writes 1 by default, then its text as a
    // Unicode field.
    EXPECT_EQ(Frame::Reply(302).Long(5).Bytes(), (Bytes{0x01, 0x2E, 0x00, 0, 0, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(Frame::Error(302, "ABC").Bytes(),
              (Bytes{0x01, 0x2E, 0x01, 0x00, 0x03, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43}));
}

TEST(FrameTests, ReaderTakesBackWhatTheWriterWrote) {
    // 300 units do not fit in one byte, so both bytes of the length count (0x012C).
    std::string longText(300, 'x');
    Frame frame(1127);
    frame.Byte(-1)
        .Short(-2)
        .Int(-3)
        .Long(-4)
        .Unicode("Tiến Lên 😀")
        .Ascii("abc")
        .ByteList({-1, 7})
        .StringList({"a", "bầu cua"});
    frame.Unicode(longText);
    FrameReader reader(frame.Bytes());
    EXPECT_EQ(reader.Code(), 1127);
    // The key joins the code's two bytes in decimal: 1127 = 4 * 256 + 103 gives "4" and "103".
    EXPECT_EQ(reader.Key(), "4103");
    // Numbers read back signed: the byte 0xFF is -1, not 255.
    EXPECT_EQ(reader.Byte(), -1);
    EXPECT_EQ(reader.Short(), -2);
    EXPECT_EQ(reader.Int(), -3);
    EXPECT_EQ(reader.Long(), -4);
    EXPECT_EQ(reader.Unicode(), "Tiến Lên 😀");
    EXPECT_EQ(reader.Ascii(), "abc");
    EXPECT_EQ(reader.ByteList(), (std::vector<int>{-1, 7}));
    EXPECT_EQ(reader.StringList(), (std::vector<std::string>{"a", "bầu cua"}));
    EXPECT_EQ(reader.Unicode(), longText);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(FrameTests, ShortFramesAndReadsPastTheEndThrow) {
    // One byte cannot hold the code, so the constructor itself throws.
    EXPECT_THROW(FrameReader(Bytes{0x01}), FrameError);
    EXPECT_EQ(FrameReader(Bytes{0, 0}).Key(), "00");

    FrameReader oneLeft(Bytes{0x01, 0x2E, 0x05});
    EXPECT_THROW(oneLeft.Short(), FrameError);
    // The length promises two units, four bytes, but only two bytes follow.
    FrameReader shortText(Bytes{0x01, 0x2E, 0x00, 0x02, 0x00, 0x41});
    EXPECT_THROW(shortText.Unicode(), FrameError);
}

TEST(FrameTests, UnpairedSurrogateReadsAsReplacementAndBadUtf8IsRefused) {
    FrameReader reader(Bytes{0x01, 0x2E, 0x00, 0x01, 0xD8, 0x3D});
    // A high surrogate with no partner becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(reader.Unicode(), "\xEF\xBF\xBD");
    Frame frame(302);
    // 0xC3 opens a two-byte sequence that never ends.
    EXPECT_THROW(frame.Unicode("\xC3"), std::invalid_argument);
    // 255 is the most a one-byte length can hold.
    EXPECT_THROW(frame.Ascii(std::string(256, 'a')), std::length_error);
}

} // namespace
