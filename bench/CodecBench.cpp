// Encoding and decoding of typical frames, each beside a plain memcpy of the same bytes.
#include "core/net/CommandMessage.h"
#include "core/net/IncomingMessage.h"
#include "core/util/Utf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSlotLines = 20;

// A chat line of 200 Vietnamese characters, most of them outside ASCII's reach of one byte.
std::string ChatLine() {
    const std::string phrase = "Chúc mừng bạn đã thắng lớn ở bàn Tài Xỉu, cược tiếp nào! ";
    std::string line;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (characters < 200) {
        const std::size_t start = pos;
        core::NextCodePoint(phrase, pos);
        line.append(phrase, start, pos - start);
        ++characters;
        pos %= phrase.size();
    }
    return line;
}

Bytes EncodeBet(std::int64_t amount, int gate) {
    core::CommandMessage message("TAIXIU.BET");
    message.WriteHeader();
    message.WriteLong(amount);
    message.WriteByte(gate);
    return message.ToBytes();
}

std::int64_t DecodeBet(const Bytes& frame) {
    core::IncomingMessage message(frame);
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
    return message.ToBytes();
}

std::int64_t DecodeSlotResult(const Bytes& frame) {
    core::IncomingMessage message(frame);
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
    return message.ToBytes();
}

std::size_t DecodeChat(const Bytes& frame) {
    core::IncomingMessage message(frame);
    return message.ReadUnicodeString().size();
}

const std::vector<int> kSymbols = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9};
const std::string kSlotText = "Thắng lớn! Nổ hũ 1.000.000";

void Memcpy(benchmark::State& state, const Bytes& frame) {
    Bytes target(frame.size());
    for (auto _ : state) {
        std::memcpy(target.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}

// A second baseline: the bytes copied into a new vector, which is what every built or received frame costs at
// the least, since the socket takes and hands over frames as vectors of their own.
void VectorCopy(benchmark::State& state, const Bytes& frame) {
    for (auto _ : state) {
        Bytes copy(frame.begin(), frame.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void BM_TaiXiuBetVectorCopy(benchmark::State& state) {
    VectorCopy(state, EncodeBet(50000, 1));
}
void BM_SlotResultVectorCopy(benchmark::State& state) {
    VectorCopy(state, EncodeSlotResult(kSymbols, kSlotText));
}
void BM_ChatLineVectorCopy(benchmark::State& state) {
    VectorCopy(state, EncodeChat(ChatLine()));
}

void BM_TaiXiuBetEncode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeBet(50000, 1));
    }
}

void BM_TaiXiuBetDecode(benchmark::State& state) {
    const Bytes frame = EncodeBet(50000, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeBet(frame));
    }
}

void BM_TaiXiuBetMemcpy(benchmark::State& state) {
    Memcpy(state, EncodeBet(50000, 1));
}

void BM_SlotResultEncode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeSlotResult(kSymbols, kSlotText));
    }
}

void BM_SlotResultDecode(benchmark::State& state) {
    const Bytes frame = EncodeSlotResult(kSymbols, kSlotText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeSlotResult(frame));
    }
}

void BM_SlotResultMemcpy(benchmark::State& state) {
    Memcpy(state, EncodeSlotResult(kSymbols, kSlotText));
}

void BM_ChatLineEncode(benchmark::State& state) {
    const std::string line = ChatLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeChat(line));
    }
}

void BM_ChatLineDecode(benchmark::State& state) {
    const Bytes frame = EncodeChat(ChatLine());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeChat(frame));
    }
}

void BM_ChatLineMemcpy(benchmark::State& state) {
    Memcpy(state, EncodeChat(ChatLine()));
}

} // namespace

BENCHMARK(BM_TaiXiuBetEncode);
BENCHMARK(BM_TaiXiuBetDecode);
BENCHMARK(BM_TaiXiuBetMemcpy);
BENCHMARK(BM_TaiXiuBetVectorCopy);
BENCHMARK(BM_SlotResultEncode);
BENCHMARK(BM_SlotResultDecode);
BENCHMARK(BM_SlotResultMemcpy);
BENCHMARK(BM_SlotResultVectorCopy);
BENCHMARK(BM_ChatLineEncode);
BENCHMARK(BM_ChatLineDecode);
BENCHMARK(BM_ChatLineMemcpy);
BENCHMARK(BM_ChatLineVectorCopy);
