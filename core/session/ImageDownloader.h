#pragma once

#include <functional>
#include <optional>
#include <string>

namespace core {

// Fetches a picture from a web address for an avatar. Until one is installed in NetworkHub, every download
// fails and the default avatar shows. Main thread.
class ImageDownloader {
public:
    virtual ~ImageDownloader() = default;

    // `done` runs later on the main thread with the name of a sprite made of the whole picture (pivot at its
    // centre), or with nothing when the download failed or gave no picture.
    virtual void Download(const std::string& url, std::function<void(std::optional<std::string> sprite)> done) = 0;
};

} // namespace core
