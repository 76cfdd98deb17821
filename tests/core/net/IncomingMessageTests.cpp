/*
 * Checks IncomingMessage, the reader of a received frame, on bytes written out by hand and on a
 * frame built by CommandMessage. A frame starts with a two-byte code that becomes the key; the
 * body behind it has no type marks, so fields must be read in the order they were written. Reads
 * move a position forward, and Remaining shows how far. The failure table covers the other half of
 * the contract: a read that cannot be completed throws MessageError and leaves the position as it
 * was.
 */
#include "core/net/IncomingMessage.h"

#include "core/net/CommandMessage.h"
#include "core/net/MessageError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A frame with the code of LOGIN (key "146") and the given body.
core::IncomingMessage Frame(const Bytes& body) {
    // The code is fixed, so the errors of frames built here start with "frame 146: ", which the
    // failure test looks for.
    Bytes frame{0x01, 0x2E};
    frame.insert(frame.end(), body.begin(), body.end());
    return core::IncomingMessage(frame);
}

TEST(IncomingMessage, KeyIsTheDecimalOfEachCodeByte) {
    // Each byte is printed by itself, without padding or separator: 0x01 and 0x2E give "1" and
    // "46", 0x04 and 0x67 give "4" and "103". The key is not the code's value, 302 in the first
    // case.
    EXPECT_EQ(core::IncomingMessage(Bytes{0x01, 0x2E}).Key(), "146");
    EXPECT_EQ(core::IncomingMessage(Bytes{0x04, 0x67, 0x09}).Key(), "4103");
    EXPECT_EQ(core::IncomingMessage(Bytes{0x00, 0x00}).Key(), "00");
    // Remaining leaves out the two code bytes, so a header-only frame has nothing to read.
    EXPECT_EQ(core::IncomingMessage(Bytes{0x01, 0x2E}).Remaining(), 0u);
}

// The constructor itself throws, so an IncomingMessage that exists has a complete code.
TEST(IncomingMessage, FrameWithoutTwoCodeBytesIsRefused) {
    EXPECT_THROW(core::IncomingMessage(Bytes{}), core::MessageError);
    EXPECT_THROW(core::IncomingMessage(Bytes{0x01}), core::MessageError);
}

TEST(IncomingMessage, ReadsSignedBigEndianIntegers) {
    // In reading order: 0xFF is -1, 0x7F is 127, 0x8000 is -32768, 0xFFFFFFFE is -2, and the last
    // eight bytes are the smallest long plus 1. Together 16 bytes, which leaves 0.
    auto message = Frame({0xFF, 0x7F, 0x80, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0x01});
    EXPECT_EQ(message.ReadByte(), -1);
    EXPECT_EQ(message.ReadByte(), 127);
    EXPECT_EQ(message.ReadShort(), -32768);
    EXPECT_EQ(message.ReadInt(), -2);
    EXPECT_EQ(message.ReadLong(), std::numeric_limits<std::int64_t>::min() + 1);
    EXPECT_EQ(message.Remaining(), 0u);
}

TEST(IncomingMessage, PeekLeavesTheByteUnread) {
    auto message = Frame({0x05, 0x06});
    EXPECT_EQ(message.ReadByte(true), 5);
    EXPECT_EQ(message.ReadByte(true), 5);
    EXPECT_EQ(message.ReadByte(false), 5);
    EXPECT_EQ(message.ReadByte(), 6);
    // Peeking at the end fails like reading does; it does not return a filler value.
    EXPECT_THROW(message.ReadByte(true), core::MessageError);
}

TEST(IncomingMessage, ReadsStringsAndLists) {
    // Unicode strings and both lists start with a two-byte count, ASCII strings with a single
    // byte. A unicode count is in UTF-16 units, not bytes: 2 units for "Aé" take 4 bytes.
    auto message = Frame({0x00, 0x02, 0x00, 0x41, 0x00, 0xE9,               // "Aé"
                          0x00, 0x00,                                       // ""
                          0x00, 0x01, 0xD8, 0x00,                           // a lone surrogate
                          0x03, 0x61, 0xE9, 0x63,                           // ASCII "a?c"
                          0x00, 0x02, 0xFF, 0x07,                           // bytes (-1, 7)
                          0x00, 0x02, 0x00, 0x01, 0x1E, 0xC9, 0x00, 0x00}); // strings ("ỉ", "")
    EXPECT_EQ(message.ReadUnicodeString(), "Aé");
    EXPECT_EQ(message.ReadUnicodeString(), "");
    // Text that cannot be converted is replaced, not refused: the lone surrogate becomes U+FFFD,
    // and the byte 0xE9 in the ASCII string becomes "?".
    EXPECT_EQ(message.ReadUnicodeString(), "\uFFFD");
    EXPECT_EQ(message.ReadAsciiString(), "a?c");
    EXPECT_EQ(message.ReadByteList(), (std::vector<int>{-1, 7}));
    EXPECT_EQ(message.ReadStringList(), (std::vector<std::string>{"ỉ", ""}));
    EXPECT_EQ(message.Remaining(), 0u);
}

TEST(IncomingMessage, CopyOfTheUnreadBodyIsAnIndependentFrame) {
    auto message = Frame({0x05, 0x01, 0x02, 0x03, 0x04, 0x05});
    message.ReadByte();
    const Bytes copy = message.CopyUnreadAsFrame();
    // Two zero bytes stand in for the code, because a frame needs one to be constructed; that is
    // why the copy's key is "00". The byte already read is left out, so 2 + 5 bytes remain.
    EXPECT_EQ(copy, (Bytes{0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}));
    EXPECT_EQ(message.Remaining(), 5u);
    core::IncomingMessage second(copy);
    EXPECT_EQ(second.Key(), "00");
    EXPECT_EQ(second.ReadInt(), 0x01020304);
    // Still 1, the byte after the one read before copying: reading an int from the copy did not
    // move the original.
    EXPECT_EQ(message.ReadByte(), 1);
}

// `body` excludes the code, which Frame() adds. `read` is the one call that must fail.
struct FailureCase {
    const char* what;
    Bytes body;
    std::function<void(core::IncomingMessage&)> read;
    const char* error; // a fragment of the error's text
};

// Counts are checked against the smallest size the items can have. Three unicode units need 6
// bytes but 4 remain; 32767 strings need 2 bytes each for their own counts, 65534 in all. In the
// last case the list's count passes and its first string is empty; the second string fails, so the
// error names the unicode string.
const std::vector<FailureCase> kFailureCases = {
    {"byte of an empty body", {}, [](auto& m) { m.ReadByte(); }, "byte needs 1 bytes but 0 remain"},
    {"short with one byte left", {0x01}, [](auto& m) { m.ReadShort(); }, "short needs 2 bytes but 1 remain"},
    {"int of three bytes", {1, 2, 3}, [](auto& m) { m.ReadInt(); }, "int needs 4"},
    {"long of seven bytes", {1, 2, 3, 4, 5, 6, 7}, [](auto& m) { m.ReadLong(); }, "long needs 8"},
    {"unicode count cut short", {0x00}, [](auto& m) { m.ReadUnicodeString(); }, "unicode string needs 2"},
    {"unicode text cut short",
     {0x00, 0x03, 0x00, 0x41, 0x00, 0x42},
     [](auto& m) { m.ReadUnicodeString(); },
     "unicode string of 3 items needs at least 6 bytes but 4 remain"},
    {"negative unicode count",
     {0xFF, 0xFF, 0x00, 0x41},
     [](auto& m) { m.ReadUnicodeString(); },
     "unicode string has the negative count -1"},
    {"ascii text cut short", {0x05, 0x61, 0x62}, [](auto& m) { m.ReadAsciiString(); }, "ASCII string needs 5"},
    {"negative byte list count", {0x80, 0x00, 0x01}, [](auto& m) { m.ReadByteList(); }, "negative count -32768"},
    {"byte list cut short", {0x00, 0x03, 0x01, 0x02}, [](auto& m) { m.ReadByteList(); }, "byte list of 3 items"},
    {"negative string list count", {0xFF, 0xFE}, [](auto& m) { m.ReadStringList(); }, "negative count -2"},
    {"huge string list count with nothing behind it",
     {0x7F, 0xFF},
     [](auto& m) { m.ReadStringList(); },
     "string list of 32767 items needs at least 65534 bytes but 0 remain"},
    {"string list with its last string cut short",
     {0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x41},
     [](auto& m) { m.ReadStringList(); },
     "unicode string of 2 items"},
};

TEST(IncomingMessage, ReadPastTheEndOrNegativeCountFailsAndLeavesTheReaderWhereItWas) {
    for (const FailureCase& c : kFailureCases) {
        auto message = Frame(c.body);
        try {
            c.read(message);
            // Not fatal, so the cases after this one still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const core::MessageError& error) {
            EXPECT_NE(std::string(error.what()).find("frame 146: "), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.what << ": " << error.what();
        }
        // The whole body must be unread again, even where a count, or a complete first string, was
        // read before the failure.
        EXPECT_EQ(message.Remaining(), c.body.size()) << c.what;
    }
}

TEST(IncomingMessage, ReadsBackWhatCommandMessageWrote) {
    // 300 does not fit in one byte, so both bytes of the count matter: 0x012C.
    const std::string longText(300, 'x');
    // The emoji lies outside the 16-bit range and takes a surrogate pair, which must come back as
    // one character.
    const std::string chat = "Chúc mừng năm mới 🎉 Tài Xỉu";
    // 255 is the most a one-byte count can hold; it must be read back as unsigned, not as -1.
    const std::string ascii(255, '~');
    const std::vector<int> cards{0, 12, 13, 51, -128, 127};

    core::CommandMessage out("CHAT.SEND");
    out.WriteHeader();
    out.WriteByte(-128);
    out.WriteShort(32767);
    out.WriteInt(std::numeric_limits<std::int32_t>::min());
    out.WriteLong(std::numeric_limits<std::int64_t>::max());
    out.WriteUnicodeString(longText);
    out.WriteUnicodeString(chat);
    out.WriteAsciiString(ascii);
    out.WriteByteList(cards);
    const Bytes frame = out.ToBytes();
    ASSERT_EQ(frame[17], 0x01); // the 300-unit count after 2 + 1 + 2 + 4 + 8 bytes
    ASSERT_EQ(frame[18], 0x2C);

    // The reads mirror the writes one for one. A field skipped or read with another width would
    // shift those behind it, and Remaining would not end at 0.
    core::IncomingMessage in(frame);
    EXPECT_EQ(in.Key(), "175");
    EXPECT_EQ(in.ReadByte(), -128);
    EXPECT_EQ(in.ReadShort(), 32767);
    EXPECT_EQ(in.ReadInt(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(in.ReadLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(in.ReadUnicodeString(), longText);
    EXPECT_EQ(in.ReadUnicodeString(), chat);
    EXPECT_EQ(in.ReadAsciiString(), ascii);
    EXPECT_EQ(in.ReadByteList(), cards);
    EXPECT_EQ(in.Remaining(), 0u);
}

} // namespace
