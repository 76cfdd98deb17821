#include "core/session/NetworkHub.h"

#include "core/session/AvatarDownloader.h"
#include "core/session/AvatarImages.h"
#include "core/session/SessionState.h"
#include "core/session/WebAvatarDownloader.h"
#include "core/util/LogText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

#include <charconv>
#include <memory>
#include <optional>

namespace core {
namespace {

constexpr float kSettleSeconds = 0.2f;

struct ImageSources {
    AvatarImages* images = nullptr;
    AvatarDownloader* downloader = nullptr;
};

ImageSources& Sources() {
    static ImageSources sources;
    return sources;
}

AvatarDownloader& Downloader() {
    static WebAvatarDownloader web;
    AvatarDownloader* installed = Sources().downloader;
    return installed ? *installed : web;
}

// The number of a built-in reference, read from `offset` on: a whole decimal with an optional sign.
std::optional<int> NumberAt(std::string_view reference, std::size_t offset) {
    if (offset >= reference.size()) {
        return std::nullopt;
    }
    std::string_view text = reference.substr(offset);
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

void Show(const engine::Ref<ui::Image>& image, const std::string& sprite, bool store) {
    ui::Image* target = image.Get();
    if (!target) {
        return; // the widget went away while the picture was on its way
    }
    target->SetSprite(sprite);
    if (store) {
        SessionState::AvatarSprite = sprite;
    }
}

void ShowDefault(const engine::Ref<ui::Image>& image) {
    if (AvatarImages* images = Sources().images) {
        Show(image, images->DefaultAvatar(), false);
    }
}

// "fake7" is the picture at 7 modulo the count of built-in pictures.
void ShowBuiltIn(const engine::Ref<ui::Image>& image, const std::string& reference, bool store) {
    std::optional<int> number = NumberAt(reference, 4);
    if (!number) {
        number = NumberAt(reference, 5);
    }
    if (!number) {
        engine::Log::Error("Avatar reference without a number: " + ForLog(reference));
        return;
    }
    AvatarImages* images = Sources().images;
    if (!images) {
        return;
    }
    const std::size_t count = images->BuiltInCount();
    if (*number < 0 || count == 0) {
        ShowDefault(image); // with no built-in pictures there is no index to take
        return;
    }
    std::size_t index = static_cast<std::size_t>(*number) % count;
    Show(image, images->BuiltIn(index), store);
}

struct Download {
    bool done = false;
    std::optional<std::string> sprite;
};

engine::Routine LoadAvatar(engine::Ref<ui::Image> image, std::string reference, bool store) {
    if (reference.find(NetworkHub::BuiltInAvatarPrefix) != std::string::npos) {
        ShowBuiltIn(image, reference, store);
        co_return;
    }
    ui::Image* target = image.Get();
    if (!target) {
        co_return;
    }
    auto download = std::make_shared<Download>();
    Downloader().Download(reference, *target, [download](std::optional<std::string> sprite) {
        download->sprite = std::move(sprite);
        download->done = true;
    });
    // The frame keeps `download` and `image` alive; plain pointers in the wait keep its temporary trivially
    // destructible. A download whose image went away may never end: the wait ends with the image.
    const Download* state = download.get();
    const engine::Ref<ui::Image>* shown = &image;
    co_await engine::Until{[state, shown] { return state->done || !shown->Get(); }};
    if (!image.Get()) {
        co_return;
    }
    co_await engine::RealSeconds{kSettleSeconds};
    if (!download->sprite || download->sprite->empty()) {
        ShowDefault(image);
        co_return;
    }
    Show(image, *download->sprite, store);
}

} // namespace

void NetworkHub::SetAvatarImages(AvatarImages* images) {
    Sources().images = images;
}

void NetworkHub::SetAvatarDownloader(AvatarDownloader* downloader) {
    Sources().downloader = downloader;
}

engine::Routine NetworkHub::LoadImage(ui::Image& image, std::string reference, bool store) {
    return LoadAvatar(engine::Ref<ui::Image>(image), std::move(reference), store);
}

} // namespace core
