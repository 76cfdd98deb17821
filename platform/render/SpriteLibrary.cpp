/*
 * Turns picture files and downloaded bytes into textures and tells the sprite registry their
 * sizes. Both sources have their header checked against the size limit before any decoding, then
 * pass through FromSurface. RegisterFolderSizes reads headers only, so sizes can be known before a
 * picture is drawn; Find decodes a file on first use and keeps the result in pictures_, failures
 * included. AddFromBytes writes to the same map, so a later Find of that name gets the added
 * picture and does not look for a file.
 */
#include "platform/render/SpriteLibrary.h"

#include "platform/engine/Log.h"
#include "platform/render/PictureHeader.h"
#include "platform/ui/Sprites.h"

#include <SDL_image.h>

#include <filesystem>

namespace render {
namespace {

constexpr size_t kMaxNameLength = 255;

// The limit is inclusive: 4096 × 4096 passes, 4097 × 1 does not.
bool Acceptable(const PictureSize& size) {
    return size.width <= SpriteLibrary::kMaxPictureSide && size.height <= SpriteLibrary::kMaxPictureSide;
}

engine::Vec2 SizeOf(const SpriteLibrary::Picture& picture) {
    return {static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

} // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, ui::Sprites& sizes, std::string folder)
    : renderer_(renderer), sizes_(sizes), folder_(std::move(folder)) {}

// Splits the name at slashes and checks each step. "Icons/gold" gives "Icons" and "gold" and
// passes; "Icons//gold", "Icons/" and "a/../b" are refused for an empty or ".." step.
bool SpriteLibrary::IsFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '/') {
        return false;
    }
    for (char c : name) {
        // The cast keeps UTF-8 bytes from 0x80 up out of the control range where char is signed,
        // so accented names pass.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == ':') {
            return false;
        }
    }
    size_t start = 0;
    // With <=, a trailing slash leaves start equal to the size, which yields one last empty step
    // and a refusal.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        std::string_view step = std::string_view(name).substr(start, end - start);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

void SpriteLibrary::RegisterFolderSizes() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        return;
    }
    auto options = fs::directory_options::skip_permission_denied;
    // The increment overwrites ec, so an error on one file only skips that file; an error in
    // stepping itself ends the scan.
    for (auto it = fs::recursive_directory_iterator(folder_, options, ec); !ec && it != fs::end(it); it.increment(ec)) {
        const fs::path& path = it->path();
        // The comparison is case-sensitive: "gold.PNG" is passed over.
        if (!it->is_regular_file(ec) || path.extension() != ".png") {
            continue;
        }
        // <folder>/Icons/gold.png becomes "Icons/gold", with forward slashes on every platform,
        // the form in which Find is asked for it.
        std::string name = fs::relative(path, folder_, ec).replace_extension().generic_string();
        if (ec || !IsFileName(name)) {
            continue;
        }
        if (auto size = ReadPictureSizeOfFile(path.string())) {
            sizes_.Register(name, {static_cast<float>(size->width), static_cast<float>(size->height)});
        }
    }
}

// An empty entry records a failed load, so the disk is not tried again each frame. The pointer
// stays good while other names are added, since map nodes do not move, but AddFromBytes under the
// same name frees the texture it held.
const SpriteLibrary::Picture* SpriteLibrary::Find(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        it = pictures_.emplace(name, Load(name)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<SpriteLibrary::Picture> SpriteLibrary::Load(const std::string& name) {
    // Names with a colon, such as those of downloads, stop here and never reach the disk.
    if (!IsFileName(name)) {
        return std::nullopt;
    }
    std::string path = folder_ + "/" + name + ".png";
    std::error_code ec;
    // A missing file is not logged, unlike one that exists but cannot be used.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    auto size = ReadPictureSizeOfFile(path);
    if (!size || !Acceptable(*size)) {
        engine::Log::Warning("Sprite " + name + ": " + path + " is no PNG of at most " +
                             std::to_string(kMaxPictureSide) + " pixels a side");
        return std::nullopt;
    }
    auto picture = FromSurface(IMG_Load(path.c_str()), path);
    if (picture) {
        sizes_.Register(name, SizeOf(*picture));
    }
    return picture;
}

// Takes ownership of the surface, which is freed on return; null is allowed and means that
// decoding failed.
std::optional<SpriteLibrary::Picture> SpriteLibrary::FromSurface(SDL_Surface* loaded, const std::string& what) {
    SurfacePtr surface(loaded);
    if (!surface) {
        engine::Log::Warning("Cannot decode the picture " + what + ": " + IMG_GetError());
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        engine::Log::Warning("Cannot make a texture of " + what + ": " + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Picture picture{std::move(texture), surface->w, surface->h};
    return picture;
}

std::optional<engine::Vec2> SpriteLibrary::AddFromBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto size = ReadPictureSize(bytes.data(), bytes.size());
    // SDL takes the length as an int, so a larger buffer is refused before the cast below.
    if (!size || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        engine::Log::Warning("Picture " + name + " is not a PNG, JPEG or GIF");
        return std::nullopt;
    }
    if (!Acceptable(*size)) {
        engine::Log::Warning("Picture " + name + " is larger than " + std::to_string(kMaxPictureSide) +
                             " pixels a side");
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the source, whether decoding succeeds or not.
    auto picture = FromSurface(source ? IMG_Load_RW(source, 1) : nullptr, name);
    if (!picture) {
        return std::nullopt;
    }
    engine::Vec2 pixels = SizeOf(*picture);
    // Reached only after a successful decode, so bad bytes leave a picture already kept under this
    // name untouched.
    pictures_.insert_or_assign(name, std::move(picture));
    sizes_.Register(name, pixels);
    return pixels;
}

} // namespace render
