/*
 * Adapts the engine's picture downloader to the avatar interface: the fetch result is reduced to a
 * sprite name, or to nothing on either kind of failure, and handed to the caller's callback.
 */
#include "core/session/WebAvatarDownloader.h"

#include "core/util/LogText.h"
#include "platform/engine/Log.h"
#include "platform/net/ImageDownloader.h"

#include <utility>

namespace core {

void WebAvatarDownloader::Download(const std::string& url, const engine::Object& owner,
                                  std::function<void(std::optional<std::string> sprite)> done) {
    auto delivered = [done = std::move(done)](const net::DownloadedImage& image) {
        if (!image.Ok()) {
            // The address is left out: it may carry a signed query.
            engine::Log::Warning("Avatar download failed: " + ForLog(image.error));
            return done(std::nullopt);
        }
        // A transfer can succeed and still yield no sprite, so this is tested apart from Ok() and
        // before the name is read.
        if (!image.sprite) {
            engine::Log::Debug("A downloaded avatar became no sprite (not a picture, or no renderer)");
            return done(std::nullopt);
        }
        done(image.sprite->name);
    };
    net::ImageDownloader::Current().Fetch(url, owner, std::move(delivered));
}

} // namespace core
