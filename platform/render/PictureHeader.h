#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace render {

// The pixel size a picture declares in its header, read without decoding it: PNG, JPEG and GIF. Nothing for
// another format or a header that is cut short or malformed. Lets the renderer register sprite sizes without
// loading every picture, and refuse a picture that would decode to more memory than it is worth.
struct PictureSize {
    int width = 0;
    int height = 0;
};

std::optional<PictureSize> ReadPictureSize(const uint8_t* data, size_t size);
// Reads only the first bytes of the file.
std::optional<PictureSize> ReadPictureSizeOfFile(const std::string& path);

} // namespace render
