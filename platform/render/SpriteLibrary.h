#pragma once

#include "platform/engine/Math.h"
#include "platform/render/SdlHandles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Sprites;
}

namespace render {

// The pictures of the sprites, as textures of one SDL renderer. A sprite named "Icons/gold" is the file
// <sprites folder>/Icons/gold.png, loaded with SDL_image the first time it is drawn and kept; pictures from
// elsewhere (downloads) are added from their bytes under a name of their own. The pixel size of every picture
// goes into the engine's sprite registry, for the files as soon as the folder is scanned. Main thread only.
class SpriteLibrary {
public:
    // Larger pictures are refused before they are decoded: 4096 × 4096 is 64 MiB of pixels.
    static constexpr int kMaxPictureSide = 4096;

    SpriteLibrary(SDL_Renderer* renderer, ui::Sprites& sizes, std::string folder);

    // Registers the size of every PNG below the folder, from its header only.
    void RegisterFolderSizes();

    struct Picture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    // The picture of a sprite, or null when it has none (a file that fails to load is tried once).
    const Picture* Find(const std::string& name);

    // Decodes a PNG, JPEG or GIF and keeps it under `name`, replacing a picture of that name; its pixel size, or
    // nothing when the bytes are no picture it accepts (logged).
    std::optional<engine::Vec2> AddFromBytes(const std::string& name, const std::vector<uint8_t>& bytes);

    // Whether a sprite name can name a file below the folder: no absolute path, no "." or ".." step, no
    // backslash, colon or control character.
    static bool IsFileName(const std::string& name);

private:
    std::optional<Picture> Load(const std::string& name);
    std::optional<Picture> FromSurface(SDL_Surface* surface, const std::string& what);

    SDL_Renderer* renderer_;
    ui::Sprites& sizes_;
    std::string folder_;
    std::map<std::string, std::optional<Picture>, std::less<>> pictures_; // nothing: no picture
};

} // namespace render
