/*
 * Checks byte for byte how a command message is built: a two-byte command code, then fields
 * appended in the order of the calls. Numbers are big-endian, and strings and lists start with
 * their length. Values too wide for a number field are cut to its low bits, whereas strings and
 * lists over their limit throw and leave the frame as it was. Command names turn into codes at
 * compile time or at run time with the same result.
 */
#include "core/net/CommandMessage.h"

#include "core/net/CommandCodes.h"
#include "core/net/MessageError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected bytes include the header, which the test writes before it calls write.
struct WriteCase {
    const char* what;
    const char* name;
    std::function<void(core::CommandMessage&)> write; // after the header
    Bytes expected;                                   // the whole frame
};

// Every row starts with the code, as in 302 = 0x012E for LOGIN; a name without a code writes 00 00
// and does not fail. Length prefixes differ by field: one byte for ASCII, four for long ASCII, two
// for Unicode and byte lists. Unicode lengths count UTF-16 units: U+1F3B2 becomes the pair D83C
// DFB2 and counts as two. A short of 70000 is 0x11170, of which 0x1170 is kept.
const std::vector<WriteCase> kWriteCases = {
    {"header only", "LOGIN", [](auto&) {}, {0x01, 0x2E}},
    {"last code of the table", "DT.CANCEL", [](auto&) {}, {0x04, 0x67}},
    {"name without a code", "CAOTHAP.START", [](auto& m) { m.WriteByte(5); }, {0x00, 0x00, 0x05}},
    {"empty unicode string", "LOGIN", [](auto& m) { m.WriteUnicodeString(""); }, {0x01, 0x2E, 0x00, 0x00}},
    {"unicode A é",
     "LOGIN",
     [](auto& m) { m.WriteUnicodeString("Aé"); },
     {0x01, 0x2E, 0x00, 0x02, 0x00, 0x41, 0x00, 0xE9}},
    {"unicode outside the BMP counts two units",
     "LOGIN",
     [](auto& m) { m.WriteUnicodeString("\xF0\x9F\x8E\xB2"); },
     {0x01, 0x2E, 0x00, 0x02, 0xD8, 0x3C, 0xDF, 0xB2}},
    {"invalid UTF-8 is sent as U+FFFD",
     "LOGIN",
     [](auto& m) { m.WriteUnicodeString("\xC3"); },
     {0x01, 0x2E, 0x00, 0x01, 0xFF, 0xFD}},
    {"ascii abc", "LOGIN", [](auto& m) { m.WriteAsciiString("abc"); }, {0x01, 0x2E, 0x03, 0x61, 0x62, 0x63}},
    {"empty ascii", "LOGIN", [](auto& m) { m.WriteAsciiString(""); }, {0x01, 0x2E, 0x00}},
    {"non-ascii characters become one ? each",
     "LOGIN",
     [](auto& m) { m.WriteAsciiString("Tài"); },
     {0x01, 0x2E, 0x03, 0x54, 0x3F, 0x69}},
    {"long ascii",
     "LOGIN_NEW",
     [](auto& m) { m.WriteLongAsciiString("tộk"); },
     {0x02, 0x5F, 0x00, 0x00, 0x00, 0x03, 0x74, 0x3F, 0x6B}},
    {"int -1", "LOGIN", [](auto& m) { m.WriteInt(-1); }, {0x01, 0x2E, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"short keeps the low 16 bits", "LOGIN", [](auto& m) { m.WriteShort(70000); }, {0x01, 0x2E, 0x11, 0x70}},
    {"short -2", "LOGIN", [](auto& m) { m.WriteShort(-2); }, {0x01, 0x2E, 0xFF, 0xFE}},
    {"long 1", "LOGIN", [](auto& m) { m.WriteLong(1); }, {0x01, 0x2E, 0, 0, 0, 0, 0, 0, 0, 0x01}},
    {"long minimum",
     "LOGIN",
     [](auto& m) { m.WriteLong(std::numeric_limits<std::int64_t>::min()); },
     {0x01, 0x2E, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {"byte 255 and -1 and 256",
     "LOGIN",
     [](auto& m) {
         // Only the low 8 bits are kept, so 255 and -1 both give FF and 256 gives 00. The receiver
         // cannot tell the first two apart.
         m.WriteByte(255);
         m.WriteByte(-1);
         m.WriteByte(256);
     },
     {0x01, 0x2E, 0xFF, 0xFF, 0x00}},
    {"byte list keeps the low 8 bits",
     "LOGIN",
     [](auto& m) {
         // The count comes first in two bytes, then one byte for each item: -1 gives FF, and 300,
         // which is 0x12C, gives 2C.
         m.WriteByteList({-1, 7, 300});
     },
     {0x01, 0x2E, 0x00, 0x03, 0xFF, 0x07, 0x2C}},
    {"empty byte list", "LOGIN", [](auto& m) { m.WriteByteList({}); }, {0x01, 0x2E, 0x00, 0x00}},
    {"a second header is not stopped", "LOGIN", [](auto& m) { m.WriteHeader(); }, {0x01, 0x2E, 0x01, 0x2E}},
    {"Tai Xiu bet",
     "TAIXIU.BET",
     [](auto& m) {
         // 50000 is 0xC350, so it fills the last two of the eight bytes. The server reads by
         // position, so the amount must stay ahead of the one-byte field.
         m.WriteLong(50000);
         m.WriteByte(1);
     },
     {0x03, 0x8C, 0, 0, 0, 0, 0, 0, 0xC3, 0x50, 0x01}},
};

TEST(CommandMessage, WritesTheFieldEncodings) {
    for (const WriteCase& c : kWriteCases) {
        core::CommandMessage message{core::CommandName(c.name)};
        message.WriteHeader();
        c.write(message);
        EXPECT_EQ(message.ToBytes(), c.expected) << c.what;
        // Must come last in the loop, since calling ToBytes on an rvalue may take the buffer out
        // of the message.
        EXPECT_EQ(std::move(message).ToBytes(), c.expected) << c.what << ": the frame moved out";
    }
}

// A name written in the code is found by the compiler; one made at run time is looked up, with the same result.
static_assert(core::CommandName("TAIXIU.BET").Code() == 908);
static_assert(core::CommandName("DT.CANCEL").Code() == 1127);

TEST(CommandMessage, NamesMadeAtRunTimeFindTheSameCodes) {
    for (const core::CommandCode& entry : core::CommandCodes::Table()) {
        EXPECT_EQ(core::CommandName(entry.name).Code(), entry.code) << entry.name;
    }
    // Lookup is case-sensitive, and an unknown name gives code 0 instead of an error.
    EXPECT_EQ(core::CommandName(std::string("login")).Code(), 0);
    EXPECT_EQ(core::CommandName("CAOTHAP.START").Code(), 0);
}

TEST(CommandMessage, StaysUsableAfterToBytes) {
    core::CommandMessage message("PING");
    message.WriteHeader();
    // Called on a named message, ToBytes leaves the contents in place, so the next write appends
    // to the same frame.
    EXPECT_EQ(message.ToBytes(), (Bytes{0x01, 0x2D}));
    message.WriteByte(9);
    EXPECT_EQ(message.ToBytes(), (Bytes{0x01, 0x2D, 0x09}));
    EXPECT_EQ(message.Code(), 301);
}

// A pair of writes on either side of a limit: the first is the longest field accepted, the second
// is one that must be refused.
struct LimitCase {
    const char* what;
    std::function<void(core::CommandMessage&)> atLimit;
    std::function<void(core::CommandMessage&)> overLimit;
    // Size of the field with its length prefix, but without the two header bytes.
    std::size_t atLimitBytes;
};

const std::string kDie = "\xF0\x9F\x8E\xB2"; // two UTF-16 units

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The ASCII limit is 255 because the count has one byte; Unicode and byte lists stop at 32767, the
// largest signed 16-bit number. Limits apply to what is sent, not to the UTF-8 input: 255 times
// "é" is 510 bytes but fits. 16383 dice are 32766 units, so one more letter fits and one more die
// does not. 32767 times "ỉ" is 98301 bytes of UTF-8 and must still pass, so an early check on
// input length has to allow three bytes for each unit.
const std::vector<LimitCase> kLimitCases = {
    {"ascii 255 characters", [](auto& m) { m.WriteAsciiString(std::string(255, 'a')); },
     [](auto& m) { m.WriteAsciiString(std::string(256, 'a')); }, 1 + 255},
    {"ascii counts characters, not UTF-8 bytes", [](auto& m) { m.WriteAsciiString(Repeated("é", 255)); },
     [](auto& m) { m.WriteAsciiString(Repeated("é", 256)); }, 1 + 255},
    {"unicode 32767 units", [](auto& m) { m.WriteUnicodeString(std::string(32767, 'a')); },
     [](auto& m) { m.WriteUnicodeString(std::string(32768, 'a')); }, 2 + 2 * 32767},
    {"unicode pairs count as two units", [](auto& m) { m.WriteUnicodeString(Repeated(kDie, 16383) + "a"); },
     [](auto& m) { m.WriteUnicodeString(Repeated(kDie, 16384)); }, 2 + 2 * 32767},
    {"unicode far too long is refused before it is converted",
     [](auto& m) { m.WriteUnicodeString(Repeated("ỉ", 32767)); },
     [](auto& m) { m.WriteUnicodeString(Repeated("ỉ", 40000)); }, 2 + 2 * 32767},
    {"byte list 32767 items", [](auto& m) { m.WriteByteList(std::vector<int>(32767, 1)); },
     [](auto& m) { m.WriteByteList(std::vector<int>(32768, 1)); }, 2 + 32767},
};

TEST(CommandMessage, OverLongFieldsAreRefusedAndAppendNothing) {
    for (const LimitCase& c : kLimitCases) {
        core::CommandMessage message("CHAT.SEND");
        message.WriteHeader();
        c.atLimit(message);
        // A copy of the frame with the accepted field in it, to compare with after the refused
        // write.
        const Bytes before = message.ToBytes();
        EXPECT_EQ(before.size(), 2 + c.atLimitBytes) << c.what;
        EXPECT_THROW(c.overLimit(message), core::MessageError) << c.what;
        // Nothing may remain of the refused field, not even its length prefix, or the server would
        // misread all that follows.
        EXPECT_EQ(message.ToBytes(), before) << c.what;
    }
}

TEST(CommandMessage, ExtraCodeIsUsedForANameTheTableLacks) {
    // This goes into the shared instance that command names are looked up in, so the name and code
    // must be ones no other test relies on.
    ASSERT_EQ(core::CommandCodes::Instance().AddExtraCodes("CODEC_TEST.EXTRA=1300"), 1u);
    core::CommandMessage message("CODEC_TEST.EXTRA");
    message.WriteHeader();
    // 1300 is 0x0514. The fixed table has no such name, so the code can only come from the entry
    // added above.
    EXPECT_EQ(message.ToBytes(), (Bytes{0x05, 0x14}));
    EXPECT_EQ(core::CommandName(std::string("CODEC_TEST.EXTRA")).Code(), 1300);
}

} // namespace
