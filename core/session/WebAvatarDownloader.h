#pragma once

#include "core/session/AvatarDownloader.h"

namespace core {

// Avatars through the engine's picture downloader (net::ImageDownloader of the current engine): http(s) only,
// the process-wide user agent and proxy, the sprite made by the renderer's decoder. Without a renderer there is
// no decoder, so every download ends with nothing and the default avatar shows.
class WebAvatarDownloader final : public AvatarDownloader {
public:
    void Download(const std::string& url, const engine::Object& owner,
                  std::function<void(std::optional<std::string> sprite)> done) override;
};

} // namespace core
