#pragma once

#include "platform/engine/Connection.h"
#include "platform/ui/Sprite.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
struct LifeBlock;
} // namespace engine

namespace net {

struct ImageDownloadOptions {
    size_t maxBytes = 4 * 1024 * 1024;        // a larger body fails the download
    std::chrono::milliseconds timeout{15000}; // for the whole download, redirects included
    int maxRedirects = 3;
};

struct DownloadedImage {
    std::string url;            // as asked for
    std::string finalUrl;       // after redirects
    std::vector<uint8_t> bytes; // the body as it came
    // The bytes as a sprite, when the renderer's decoder could make one of them (never in a headless run).
    std::optional<ui::Sprite> sprite;
    std::string error; // empty when the picture came

    bool Ok() const { return error.empty(); }
};

// Fetches pictures (avatars, banners) by http(s) address off the main thread and hands them over on it. Each
// download runs on the downloader's network thread with the process-wide user agent and proxy (HttpSettings);
// https verifies the server's chain (system store plus TlsTrust) and host name and sends the name (SNI). Up to
// `maxRedirects` redirects are followed, to http(s) addresses only, and never from https down to http; other
// schemes (file:, data:, ftp: …) are refused before anything is sent.
//
// Results arrive at the input step of a later frame, on the main thread: the decoder the renderer installs (if
// any) makes a sprite of the bytes, then the callback runs, once, with the picture or the error. A callback
// bound to an owner is dropped once the owner is destroyed. One per engine; main thread only.
class ImageDownloader {
public:
    using Callback = std::function<void(const DownloadedImage&)>;
    // Registers the bytes as a sprite and returns it, or nothing when they are no picture it can draw.
    using Decoder = std::function<std::optional<ui::Sprite>(const std::string& url, const std::vector<uint8_t>& bytes)>;

    explicit ImageDownloader(engine::Engine& engine);
    // Abandons the downloads in flight; their callbacks never run.
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    void Fetch(std::string url, Callback done, ImageDownloadOptions options = {});
    void Fetch(std::string url, const engine::Object& owner, Callback done, ImageDownloadOptions options = {});

    void SetDecoder(Decoder decoder) { decoder_ = std::move(decoder); }

    // Downloads whose callbacks have not run yet.
    size_t Pending() const { return waiting_.size(); }

    static ImageDownloader& Current();

    struct Worker;

private:
    struct Waiting;
    void Start(std::string url, Callback done, std::shared_ptr<engine::LifeBlock> owner, ImageDownloadOptions options);
    void Deliver();

    engine::Engine& engine_;
    engine::Connection hook_;
    Decoder decoder_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Waiting>> waiting_;
    std::unique_ptr<Worker> worker_; // made with the first download
};

} // namespace net
