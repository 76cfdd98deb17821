#include "platform/audio/SoundFileLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace audio {
namespace {

uint32_t Le32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

uint16_t Le16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

uint64_t Le64(std::string_view bytes, size_t at) {
    return static_cast<uint64_t>(Le32(bytes, at)) | (static_cast<uint64_t>(Le32(bytes, at + 4)) << 32);
}

// An Ogg page header: "OggS", version, type, granule (8), serial (4), sequence (4), checksum (4), segment count,
// then one lacing byte per segment.
constexpr size_t kOggHeader = 27;

// The first packet of the first page when it is a Vorbis identification header: its sample rate.
std::optional<uint32_t> VorbisRate(std::string_view head) {
    if (head.size() < kOggHeader || head.substr(0, 4) != "OggS") {
        return std::nullopt;
    }
    size_t segments = static_cast<unsigned char>(head[26]);
    size_t packet = kOggHeader + segments;
    // Packet type 1, "vorbis", version (4), channels (1), rate (4).
    if (head.size() < packet + 16 || head.substr(packet, 7) != std::string_view("\x01vorbis", 7)) {
        return std::nullopt;
    }
    uint32_t rate = Le32(head, packet + 12);
    return rate == 0 ? std::nullopt : std::optional<uint32_t>(rate);
}

// The granule position (samples decoded so far) of the last whole page header in `tail`.
std::optional<uint64_t> LastGranule(std::string_view tail) {
    size_t end = tail.size();
    while (end > 0) {
        size_t at = tail.rfind("OggS", end - 1);
        if (at == std::string_view::npos) {
            break;
        }
        if (at + kOggHeader <= tail.size() && tail[at + 4] == 0) {
            uint64_t granule = Le64(tail, at + 6);
            if (granule != UINT64_MAX) { // a page on which no packet ends says nothing
                return granule;
            }
        }
        end = at;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> WaveLength(std::string_view bytes, uint64_t fileSize) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            byteRate = Le32(bytes, body + 8);
            if (Le16(bytes, body + 12) == 0) { // block align
                return std::nullopt;
            }
        } else if (id == "data") {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A truncated file plays only what it holds.
            uint64_t held = fileSize > body ? std::min<uint64_t>(size, fileSize - body) : 0;
            return static_cast<double>(held) / byteRate;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<double> OggVorbisLength(std::string_view head, std::string_view tail) {
    std::optional<uint32_t> rate = VorbisRate(head);
    std::optional<uint64_t> granule = LastGranule(tail.empty() ? head : tail);
    if (!rate || !granule) {
        return std::nullopt;
    }
    return static_cast<double>(*granule) / *rate;
}

std::optional<double> SoundFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::streamoff size = in.tellg();
    if (size < 12) {
        return std::nullopt;
    }
    in.seekg(0);
    std::string magic(4, '\0');
    in.read(magic.data(), 4);
    in.seekg(0);
    if (magic == "RIFF") {
        // The chunks before the samples (format, lists of tags) are small; the samples are not read.
        std::string head(static_cast<size_t>(std::min<std::streamoff>(size, 65536)), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        return WaveLength(head, static_cast<uint64_t>(size));
    }
    if (magic == "OggS") {
        // An Ogg page is at most 65307 bytes, so the last page header lies within the last 64 KiB.
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        in.clear();
        std::streamoff tailStart = std::max<std::streamoff>(0, size - 65536);
        in.seekg(tailStart);
        std::string tail(static_cast<size_t>(size - tailStart), '\0');
        in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
        tail.resize(static_cast<size_t>(in.gcount()));
        return OggVorbisLength(head, tail);
    }
    return std::nullopt;
}

} // namespace audio
