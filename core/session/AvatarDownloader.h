#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
}

namespace core {

// Fetches a picture from a web address for an avatar. NetworkHub uses a WebAvatarDownloader unless a test
// installs another. Main thread.
class AvatarDownloader {
public:
    virtual ~AvatarDownloader() = default;

    // `done` runs later on the main thread with the name of a sprite made of the whole picture (pivot at its
    // centre), or with nothing when the download failed or gave no picture. Once `owner` (the object that
    // shows the picture) is destroyed, `done` need not run at all.
    virtual void Download(const std::string& url, const engine::Object& owner,
                          std::function<void(std::optional<std::string> sprite)> done) = 0;
};

} // namespace core
