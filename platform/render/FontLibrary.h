#pragma once

#include "platform/render/SdlHandles.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace render {

class SdlSystem;

// The TrueType fonts of the renderer, found at run time: a face name ("DejaVuSans") is a file <face>.ttf, with
// -Bold, -Oblique and -BoldOblique (or -Italic, -BoldItalic) beside it for the styles, searched in the given
// folders in order. A face without a file falls back to DejaVuSans; a style without a file is made by SDL_ttf
// from the regular one. Each file is read into memory once and every pixel size is opened from those bytes, so
// glyphs SDL_ttf loads again later come from memory, never from the disk. Main thread only.
class FontLibrary {
public:
    static constexpr const char* kDefaultFace = "DejaVuSans";

    FontLibrary(std::shared_ptr<SdlSystem> sdl, std::vector<std::string> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The folders searched: the assets' Fonts folder first, then the system's font folders.
    static std::vector<std::string> DefaultFolders(const std::string& assetsRoot);

    // Null when not even the default face has a file (logged once). The pointer is good until the next call.
    TTF_Font* Get(std::string_view face, bool bold, bool italic, int pixels);
    bool HasAnyFont();

private:
    struct FaceFile {
        std::string path;
        int syntheticStyle = 0; // TTF_STYLE_* that SDL_ttf adds because the file lacks it
    };
    const FaceFile* FileOf(std::string_view face, bool bold, bool italic);
    std::string FindFile(const std::string& stem) const;
    std::shared_ptr<const std::vector<char>> BytesOf(const std::string& path);

    // The bytes are declared first so that the font, which reads them, closes first.
    struct OpenFont {
        std::shared_ptr<const std::vector<char>> bytes;
        FontPtr font;
    };

    std::shared_ptr<SdlSystem> sdl_;
    std::vector<std::string> folders_;
    std::map<std::string, FaceFile, std::less<>> files_; // "face|bold|italic", empty path: none found
    std::map<std::string, std::shared_ptr<const std::vector<char>>, std::less<>> bytes_; // by path; null: unreadable
    std::map<std::tuple<std::string, int>, OpenFont> fonts_;
    bool warnedMissing_ = false;
};

} // namespace render
