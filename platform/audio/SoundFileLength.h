#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace audio {

// The playing time of a sound file in seconds, read from its headers: RIFF/WAVE (format and data chunks) or Ogg
// Vorbis (the identification header's sample rate and the last page's granule position). Nothing when the file
// is missing, of another kind, or damaged; a short or malformed file is never read past its end.
std::optional<double> SoundFileLength(const std::string& path);

// The same over bytes already in memory. `head` is the start of a file of `fileSize` bytes; for Ogg, `tail` holds
// the file's last bytes, or is empty when `head` is the whole file.
std::optional<double> WaveLength(std::string_view head, uint64_t fileSize);
std::optional<double> OggVorbisLength(std::string_view head, std::string_view tail);

} // namespace audio
