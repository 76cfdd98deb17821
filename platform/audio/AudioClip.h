#pragma once

#include <memory>
#include <string>

namespace audio {

// A sound by name and length. A clip either has a file (WAV or Ogg Vorbis under the sounds folder) or is a
// placeholder that the device renders as silence or, with a tone frequency, as a soft sine tone.
class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, std::string file = {}, float toneHz = 0)
        : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), file_(std::move(file)),
          toneHz_(toneHz) {}

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }
    const std::string& File() const { return file_; } // empty for a placeholder
    float ToneHz() const { return toneHz_; }          // 0: silence
    bool IsPlaceholder() const { return file_.empty(); }

private:
    std::string name_;
    double length_;
    std::string file_;
    float toneHz_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace audio
