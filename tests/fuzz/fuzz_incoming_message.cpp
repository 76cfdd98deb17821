// Arbitrary frames through the frame reader. Input: one byte n, then n % 16 bytes choosing the reads (one each),
// then the frame. Besides "no crash, no sanitizer report", every read must either fail leaving the reader where
// it was, or consume exactly the bytes of its encoding, which writing its result again reproduces.
#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/net/MessageError.h"
#include "core/util/Utf.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

using fuzz::Check;

// The field bytes that `write` produces (no header).
template <typename Write> Bytes Written(Write write) {
    core::CommandMessage message("LOGIN");
    write(message);
    return message.ToBytes();
}

bool IsValidUtf8(const std::string& text) {
    return core::Utf16ToUtf8(core::Utf8ToUtf16(text)) == text;
}

class Reader {
public:
    explicit Reader(Bytes frame) : frame_(frame), message_(std::move(frame)) {}

    void Step(std::uint8_t choice) {
        const std::size_t before = message_.Remaining();
        try {
            Read(choice % 11);
        } catch (const core::MessageError&) {
            Check(message_.Remaining() == before, "a failed read moved the reader");
        }
        Check(message_.Remaining() <= before, "a read gave bytes back");
    }

private:
    // The bytes a successful read took, given the unread count before it.
    Bytes Consumed(std::size_t before) const {
        const auto start = frame_.end() - static_cast<std::ptrdiff_t>(before);
        return Bytes(start, start + static_cast<std::ptrdiff_t>(before - message_.Remaining()));
    }

    void Read(int choice) {
        const std::size_t before = message_.Remaining();
        switch (choice) {
        case 0: {
            const int value = message_.ReadByte();
            Check(value >= -128 && value <= 127 && before - message_.Remaining() == 1, "byte");
            break;
        }
        case 1:
            message_.ReadByte(true);
            Check(message_.Remaining() == before, "peek consumed");
            break;
        case 2:
            message_.ReadShort();
            Check(before - message_.Remaining() == 2, "short");
            break;
        case 3:
            message_.ReadInt();
            Check(before - message_.Remaining() == 4, "int");
            break;
        case 4: {
            const std::int64_t value = message_.ReadLong();
            Check(Written([&](auto& m) { m.WriteLong(value); }) == Consumed(before), "long");
            break;
        }
        case 5:
            ReadUnicode(before);
            break;
        case 6: {
            const std::string text = message_.ReadAsciiString();
            const Bytes again = Written([&](auto& m) { m.WriteAsciiString(text); });
            Check(again.size() == Consumed(before).size(), "ASCII length");
            for (const char c : text) {
                Check(static_cast<unsigned char>(c) < 0x80, "ASCII above 0x7F");
            }
            break;
        }
        case 7: {
            const std::vector<int> items = message_.ReadByteList();
            const Bytes again = Written([&](auto& m) { m.WriteByteList(items); });
            Check(again == Consumed(before), "byte list");
            break;
        }
        case 8:
            for (const std::string& text : message_.ReadStringList()) {
                Check(IsValidUtf8(text), "string list item is not UTF-8");
            }
            break;
        case 9: {
            core::IncomingMessage copy(message_.CopyUnreadAsFrame());
            Check(copy.Key() == "00" && copy.Remaining() == before, "copy");
            break;
        }
        default:
            WriteUnreadAsText();
            break;
        }
    }

    // Decoding is total and idempotent: the text is UTF-8, writing it gives the same bytes unless the wire held
    // an ill-formed sequence (which became U+FFFD), and reading that writing gives the text again.
    void ReadUnicode(std::size_t before) {
        const std::string text = message_.ReadUnicodeString();
        Check(IsValidUtf8(text), "unicode string is not UTF-8");
        const Bytes again = Written([&](auto& m) { m.WriteUnicodeString(text); });
        if (text.find("\uFFFD") == std::string::npos) {
            Check(again == Consumed(before), "unicode bytes");
        }
        Bytes frame{0x01, 0x2E};
        frame.insert(frame.end(), again.begin(), again.end());
        core::IncomingMessage back(frame);
        Check(back.ReadUnicodeString() == text, "unicode round trip");
    }

    // The unread bytes as UTF-8 from a player, written as a unicode string and read back.
    void WriteUnreadAsText() {
        const Bytes unread = message_.CopyUnreadAsFrame();
        const std::string text(unread.begin() + 2, unread.end());
        Bytes frame{0x01, 0x2E};
        const Bytes body = Written([&](auto& m) { m.WriteUnicodeString(text); });
        frame.insert(frame.end(), body.begin(), body.end());
        core::IncomingMessage back(frame);
        const std::string decoded = back.ReadUnicodeString();
        Check(IsValidUtf8(decoded), "written text is not UTF-8 again");
        Check(IsValidUtf8(text) == (decoded == text), "valid UTF-8 did not survive, or invalid UTF-8 did");
    }

    Bytes frame_;
    core::IncomingMessage message_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t choices = data[0] % 16;
    if (size < 1 + choices) {
        return 0;
    }
    Bytes frame(data + 1 + choices, data + size);
    if (frame.size() < 2) {
        bool refused = false;
        try {
            core::IncomingMessage message(frame);
        } catch (const core::MessageError&) {
            refused = true;
        }
        Check(refused, "a frame without two code bytes was accepted");
        return 0;
    }
    Reader reader(std::move(frame));
    for (std::size_t i = 0; i < choices; ++i) {
        reader.Step(data[1 + i]);
    }
    return 0;
}
