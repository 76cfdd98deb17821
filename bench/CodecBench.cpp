// Encoding and decoding of typical frames, each beside two baselines of the same bytes: a memcpy into a buffer
// that already exists, and the fair one, a new vector allocated and filled, which every frame costs at the
// least since the socket takes and hands over frames as vectors of their own. A decode takes its frame the way
// the socket gives it: a new vector, moved into the reader. The round trip is the whole road of one frame:
// written into the vector that becomes the frame, moved into a reader, read back.
#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/util/Utf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSlotLines = 20;
constexpr std::size_t kChatCharacters = 200;

// A chat line of 200 Vietnamese characters: ASCII letters around marked vowels of two and three bytes.
std::string ChatLine() {
    const std::string phrase = "Chúc mừng bạn đã thắng lớn ở bàn Tài Xỉu, cược tiếp nào! ";
    std::string line;
    std::size_t pos = 0;
    for (std::size_t characters = 0; characters < kChatCharacters; ++characters) {
        const std::size_t start = pos;
        core::NextCodePoint(phrase, pos);
        line.append(phrase, start, pos - start);
        pos %= phrase.size();
    }
    return line;
}

Bytes EncodeBet(std::int64_t amount, int gate) {
    core::CommandMessage message("TAIXIU.BET");
    message.WriteHeader();
    message.WriteLong(amount);
    message.WriteByte(gate);
    return std::move(message).ToBytes();
}

std::int64_t DecodeBet(Bytes frame) {
    core::IncomingMessage message(std::move(frame));
    const std::int64_t amount = message.ReadLong();
    return amount + message.ReadByte();
}

// A spin result: status, the 15 symbols, then line number and win of each of the 20 lines, then a message.
Bytes EncodeSlotResult(const std::vector<int>& symbols, const std::string& text) {
    core::CommandMessage message("SLOT_ONE.START");
    message.WriteHeader();
    message.WriteByte(0);
    message.WriteByteList(symbols);
    for (int line = 0; line < kSlotLines; ++line) {
        message.WriteShort(line + 1);
        message.WriteLong(1000LL * (line + 1));
    }
    message.WriteUnicodeString(text);
    return std::move(message).ToBytes();
}

std::int64_t DecodeSlotResult(Bytes frame) {
    core::IncomingMessage message(std::move(frame));
    std::int64_t total = message.ReadByte();
    total += static_cast<std::int64_t>(message.ReadByteList().size());
    for (int line = 0; line < kSlotLines; ++line) {
        total += message.ReadShort();
        total += message.ReadLong();
    }
    total += static_cast<std::int64_t>(message.ReadUnicodeString().size());
    return total;
}

Bytes EncodeChat(const std::string& line) {
    core::CommandMessage message("CHAT.SEND");
    message.WriteHeader();
    message.WriteUnicodeString(line);
    return std::move(message).ToBytes();
}

std::size_t DecodeChat(Bytes frame) {
    core::IncomingMessage message(std::move(frame));
    return message.ReadUnicodeString().size();
}

const std::vector<int> kSymbols = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9};
const std::string kSlotText = "Thắng lớn! Nổ hũ 1.000.000";

Bytes BetFrame() {
    return EncodeBet(50000, 1);
}
Bytes SlotFrame() {
    return EncodeSlotResult(kSymbols, kSlotText);
}
Bytes ChatFrame() {
    return EncodeChat(ChatLine());
}

void Memcpy(benchmark::State& state, const Bytes& frame) {
    Bytes target(frame.size());
    for (auto _ : state) {
        std::memcpy(target.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void AllocateAndCopy(benchmark::State& state, const Bytes& frame) {
    for (auto _ : state) {
        Bytes copy(frame.begin(), frame.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

template <class Encode> void Encoding(benchmark::State& state, Encode encode) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode());
    }
}

// The frame arrives as a new vector of its own, as from the socket, and moves into the reader.
template <class Decode> void Decoding(benchmark::State& state, const Bytes& frame, Decode decode) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode(Bytes(frame.begin(), frame.end())));
    }
}

template <class Encode, class Decode> void RoundTrip(benchmark::State& state, Encode encode, Decode decode) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode(encode()));
    }
}

void PerCharacter(benchmark::State& state) {
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(kChatCharacters),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TaiXiuBetMemcpy(benchmark::State& state) {
    Memcpy(state, BetFrame());
}
void BM_TaiXiuBetAllocateAndCopy(benchmark::State& state) {
    AllocateAndCopy(state, BetFrame());
}
void BM_TaiXiuBetEncode(benchmark::State& state) {
    Encoding(state, [] { return EncodeBet(50000, 1); });
}
void BM_TaiXiuBetDecode(benchmark::State& state) {
    Decoding(state, BetFrame(), DecodeBet);
}
void BM_TaiXiuBetRoundTrip(benchmark::State& state) {
    RoundTrip(
        state, [] { return EncodeBet(50000, 1); }, DecodeBet);
}

void BM_SlotResultMemcpy(benchmark::State& state) {
    Memcpy(state, SlotFrame());
}
void BM_SlotResultAllocateAndCopy(benchmark::State& state) {
    AllocateAndCopy(state, SlotFrame());
}
void BM_SlotResultEncode(benchmark::State& state) {
    Encoding(state, [] { return EncodeSlotResult(kSymbols, kSlotText); });
}
void BM_SlotResultDecode(benchmark::State& state) {
    Decoding(state, SlotFrame(), DecodeSlotResult);
}
void BM_SlotResultRoundTrip(benchmark::State& state) {
    RoundTrip(
        state, [] { return EncodeSlotResult(kSymbols, kSlotText); }, DecodeSlotResult);
}

void BM_ChatLineMemcpy(benchmark::State& state) {
    Memcpy(state, ChatFrame());
}
void BM_ChatLineAllocateAndCopy(benchmark::State& state) {
    AllocateAndCopy(state, ChatFrame());
}
void BM_ChatLineEncode(benchmark::State& state) {
    const std::string line = ChatLine();
    Encoding(state, [&] { return EncodeChat(line); });
    PerCharacter(state);
}
void BM_ChatLineDecode(benchmark::State& state) {
    Decoding(state, ChatFrame(), DecodeChat);
    PerCharacter(state);
}

// The text conversion alone, each way: UTF-8 to the wire's UTF-16 and back.
void BM_ChatTextToUtf16(benchmark::State& state) {
    const std::string line = ChatLine();
    Bytes out(2 * line.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::WriteUtf16Be(out, line));
        benchmark::ClobberMemory();
    }
    PerCharacter(state);
}
void BM_ChatTextFromUtf16(benchmark::State& state) {
    const std::string line = ChatLine();
    Bytes wire(2 * line.size());
    wire.resize(2 * core::WriteUtf16Be(wire, line));
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::Utf16BeToUtf8(wire));
    }
    PerCharacter(state);
}

} // namespace

BENCHMARK(BM_TaiXiuBetMemcpy);
BENCHMARK(BM_TaiXiuBetAllocateAndCopy);
BENCHMARK(BM_TaiXiuBetEncode);
BENCHMARK(BM_TaiXiuBetDecode);
BENCHMARK(BM_TaiXiuBetRoundTrip);
BENCHMARK(BM_SlotResultMemcpy);
BENCHMARK(BM_SlotResultAllocateAndCopy);
BENCHMARK(BM_SlotResultEncode);
BENCHMARK(BM_SlotResultDecode);
BENCHMARK(BM_SlotResultRoundTrip);
BENCHMARK(BM_ChatLineMemcpy);
BENCHMARK(BM_ChatLineAllocateAndCopy);
BENCHMARK(BM_ChatLineEncode);
BENCHMARK(BM_ChatLineDecode);
BENCHMARK(BM_ChatTextToUtf16);
BENCHMARK(BM_ChatTextFromUtf16);
