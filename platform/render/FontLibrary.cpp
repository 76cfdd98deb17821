/*
 * Turns a face name, style and pixel size into an open SDL_ttf font. Get asks FileOf for the file
 * to use, BytesOf for its contents, and opens a font over those bytes. Three caches hold the
 * results: files_ by face and style, bytes_ by path, and fonts_ by path, added style and size.
 * Failed lookups and failed reads are cached too, so a font file installed while the program runs
 * is not noticed for a face already asked for.
 */
#include "platform/render/FontLibrary.h"

#include "platform/engine/Log.h"
#include "platform/render/SdlSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace render {
namespace {

// Sizes are few in practice; a size tween on a text could open one per frame without this bound.
constexpr size_t kMaxOpenFonts = 64;
// Get clamps to this before it builds the cache key, so requests for 600 and 900 pixels share one
// font of 512.
constexpr int kMaxPixels = 512;

// A face name becomes part of a file name: letters, digits, '-' and '_' only.
bool IsFaceName(std::string_view face) {
    // Slashes and dots fail the test, so a name cannot point outside the searched folder. The cast
    // is needed because isalnum is undefined for negative char values.
    return !face.empty() && face.size() <= 64 && std::all_of(face.begin(), face.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

} // namespace

FontLibrary::FontLibrary(std::shared_ptr<SdlSystem> sdl, std::vector<std::string> folders)
    : sdl_(std::move(sdl)), folders_(std::move(folders)) {}

// Members are destroyed in reverse order of declaration, so the fonts close before bytes_ is
// dropped and before sdl_ is released.
FontLibrary::~FontLibrary() = default;

std::vector<std::string> FontLibrary::DefaultFolders(const std::string& assetsRoot) {
    std::vector<std::string> folders;
    if (!assetsRoot.empty()) {
        folders.push_back(assetsRoot + "/Fonts");
    }
    // An unset or empty HOME adds no folder. Folders are not checked for existence here; FindFile
    // simply finds nothing in a missing one.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
    }
    for (const char* system : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                               "/usr/local/share/fonts"}) {
        folders.emplace_back(system);
    }
    return folders;
}

// The first folder that holds the file wins. The error_code overload makes a missing or unreadable
// folder count as no match instead of throwing.
std::string FontLibrary::FindFile(const std::string& stem) const {
    for (const std::string& folder : folders_) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::path(folder) / (stem + ".ttf");
        if (std::filesystem::is_regular_file(path, ec)) {
            return path.string();
        }
    }
    return {};
}

// The returned pointer refers to an entry of files_, which stays valid as the map grows because
// std::map does not move its elements.
const FontLibrary::FaceFile* FontLibrary::FileOf(std::string_view face, bool bold, bool italic) {
    std::string key = std::string(face) + (bold ? "|b" : "|") + (italic ? "i" : "");
    if (auto it = files_.find(key); it != files_.end()) {
        return it->second.path.empty() ? nullptr : &it->second;
    }
    FaceFile found;
    if (IsFaceName(face)) {
        std::string stem(face);
        std::vector<std::string> names;
        if (bold && italic) {
            names = {stem + "-BoldOblique", stem + "-BoldItalic"};
        } else if (bold) {
            names = {stem + "-Bold"};
        } else if (italic) {
            names = {stem + "-Oblique", stem + "-Italic"};
        }
        for (const std::string& name : names) {
            if (found.path.empty()) {
                found.path = FindFile(name);
            }
        }
        // Without a file for the exact style the regular file is used and the whole style is
        // added. Bold italic with only a -Bold file beside the regular one still takes the regular
        // file, with both flags set.
        if (found.path.empty()) {
            found.path = FindFile(stem);
            found.syntheticStyle = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        }
    }
    // The recursion is one level deep, since the default face does not enter this branch. The
    // copied path and style let both faces share one open font in Get.
    if (found.path.empty() && face != kDefaultFace) {
        const FaceFile* fallback = FileOf(kDefaultFace, bold, italic);
        if (fallback) {
            found = *fallback;
        }
        engine::Log::Warning("Font '" + std::string(face) + "' has no file; drawing it in " + kDefaultFace);
    }
    auto& stored = files_[key] = found;
    return stored.path.empty() ? nullptr : &stored;
}

TTF_Font* FontLibrary::Get(std::string_view face, bool bold, bool italic, int pixels) {
    if (pixels < 1) {
        return nullptr;
    }
    pixels = std::min(pixels, kMaxPixels);
    const FaceFile* file = FileOf(face, bold, italic);
    if (!file) {
        if (!warnedMissing_) {
            engine::Log::Error(std::string("No font file for ") + kDefaultFace + "; texts are not drawn");
            warnedMissing_ = true;
        }
        return nullptr;
    }
    auto key = std::make_tuple(file->path + "|" + std::to_string(file->syntheticStyle), pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.font.get();
    }
    // Clearing closes every open font at once, which is why a pointer from an earlier call must
    // not be kept. The file bytes stay in bytes_, so reopening needs no disk access.
    if (fonts_.size() >= kMaxOpenFonts) {
        fonts_.clear();
    }
    OpenFont open{BytesOf(file->path), nullptr};
    if (open.bytes) {
        // SDL reads from this memory without copying it, so the bytes must outlive the font;
        // OpenFont holds both. The 1 makes SDL_ttf close the source itself.
        SDL_RWops* source = SDL_RWFromConstMem(open.bytes->data(), static_cast<int>(open.bytes->size()));
        open.font.reset(source ? TTF_OpenFontRW(source, 1, pixels) : nullptr);
    }
    if (!open.font) {
        engine::Log::Error("Cannot open font " + file->path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(open.font.get(), file->syntheticStyle);
    // Taken before the move, which leaves open.font empty.
    TTF_Font* raw = open.font.get();
    fonts_.emplace(std::move(key), std::move(open));
    return raw;
}

std::shared_ptr<const std::vector<char>> FontLibrary::BytesOf(const std::string& path) {
    if (auto it = bytes_.find(path); it != bytes_.end()) {
        return it->second;
    }
    std::shared_ptr<const std::vector<char>> bytes;
    std::ifstream file(path, std::ios::binary);
    if (file) {
        auto read =
            std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.bad() && !read->empty()) {
            bytes = std::move(read);
        }
    }
    // TTF_GetError reads SDL's error text, so this gives the log line in Get a reason when the
    // read fails.
    if (!bytes) {
        SDL_SetError("cannot read the file");
    }
    bytes_.emplace(path, bytes);
    return bytes;
}

// Looks only for a file; it does not read or open it.
bool FontLibrary::HasAnyFont() {
    return FileOf(kDefaultFace, false, false) != nullptr;
}

} // namespace render
