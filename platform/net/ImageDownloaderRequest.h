#pragma once

#include "platform/net/ImageDownloader.h"

#include <functional>
#include <string>

namespace boost::asio {
class io_context;
}

namespace net {

// Starts one download on `io` (the downloader's network thread runs it): connect (through the proxy's tunnel when
// one is set), TLS for https, GET, follow redirects, read the body within the size limit, all before the
// deadline. `finish` is called exactly once on that thread, with the bytes or the error, unless the io_context
// is stopped first.
void StartImageDownload(boost::asio::io_context& io, std::string url, ImageDownloadOptions options,
                        std::function<void(DownloadedImage)> finish);

} // namespace net
