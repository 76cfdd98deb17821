#include "platform/net/ImageDownloader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/net/ImageDownloaderRequest.h"
#include "platform/net/RunCatching.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <mutex>
#include <thread>

namespace net {

// The network thread and what it hands back to the main thread.
struct ImageDownloader::Worker {
    boost::asio::io_context io{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
    std::mutex mutex;
    std::vector<std::pair<uint64_t, DownloadedImage>> finished;
    // A download whose step throws ends at its deadline; the others go on.
    std::thread thread{[this] { RunCatching(io, "Image downloader network thread"); }};

    ~Worker() {
        io.stop();
        thread.join();
    }

    std::vector<std::pair<uint64_t, DownloadedImage>> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }
};

// A download whose callback has not run.
struct ImageDownloader::Waiting {
    uint64_t id;
    Callback done;
    std::shared_ptr<engine::LifeBlock> owner; // null: not bound to an object
};

ImageDownloader::ImageDownloader(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(engine::FrameStep::Input, [this] { Deliver(); });
}

ImageDownloader::~ImageDownloader() {
    worker_.reset();
}

ImageDownloader& ImageDownloader::Current() {
    return engine::Engine::Current().Service<ImageDownloader>();
}

void ImageDownloader::Fetch(std::string url, Callback done, ImageDownloadOptions options) {
    Start(std::move(url), std::move(done), nullptr, options);
}

void ImageDownloader::Fetch(std::string url, const engine::Object& owner, Callback done, ImageDownloadOptions options) {
    Start(std::move(url), std::move(done), owner.Life(), options);
}

void ImageDownloader::Start(std::string url, Callback done, std::shared_ptr<engine::LifeBlock> owner,
                            ImageDownloadOptions options) {
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
    }
    uint64_t id = nextId_++;
    waiting_.push_back(std::make_unique<Waiting>(Waiting{id, std::move(done), std::move(owner)}));
    Worker* worker = worker_.get();
    StartImageDownload(worker->io, std::move(url), options, [worker, id](DownloadedImage image) {
        std::lock_guard lock(worker->mutex);
        worker->finished.emplace_back(id, std::move(image));
    });
}

void ImageDownloader::Deliver() {
    if (!worker_) {
        return;
    }
    for (auto& result : worker_->Take()) {
        // Named members rather than a structured binding: lambdas may not capture bindings in every compiler
        // the project builds with.
        const auto id = result.first;
        auto& image = result.second;
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& w) { return w->id == id; });
        if (it == waiting_.end()) {
            continue;
        }
        std::unique_ptr<Waiting> waiting = std::move(*it);
        waiting_.erase(it);
        if (waiting->owner && !waiting->owner->alive) {
            continue;
        }
        if (image.Ok() && decoder_) {
            engine::Engine::Guard(nullptr, "picture decoder", [&] { image.sprite = decoder_(image.url, image.bytes); });
        }
        if (waiting->done) {
            engine::Engine::Guard(nullptr, "image download callback", [&] { waiting->done(image); });
        }
    }
}

} // namespace net
