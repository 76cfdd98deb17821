#pragma once

#include "platform/audio/AudioClip.h"

#include <string>

namespace audio {

// The clips of the client by name. A clip is the file <sounds folder>/<name> (the name may leave out ".wav" or
// ".ogg") when one is there; otherwise a placeholder of the length registered for that name, or of the default
// length (1 s) in silence. The sounds folder is <assets>/Sounds unless set. Names are relative paths inside that
// folder: a name that is empty, absolute, holds a ".." step or a control character gives a placeholder and an
// error in the log, never a file outside the folder. Main thread only.
class AudioClips {
public:
    static ClipRef Load(const std::string& name);

    // The length (and tone, 0 for silence) of the placeholder for a name that has no file.
    static void RegisterPlaceholder(const std::string& name, double lengthSeconds, float toneHz = 0);
    static void SetDefaultLength(double seconds);
    static double DefaultLength();

    static void SetSoundsFolder(std::string folder); // empty: <assets>/Sounds
    static std::string SoundsFolder();

    // Forgets loaded clips and registered placeholders (tests; the app after changing the folder).
    static void Clear();

    static bool IsSafeName(const std::string& name);
};

} // namespace audio
