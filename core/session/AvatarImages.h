#pragma once

#include <cstddef>
#include <string>

namespace core {

// The avatar pictures that come with the client, as sprite names. The overlay installs them in NetworkHub; until
// then built-in avatar references show nothing. Main thread.
class AvatarImages {
public:
    virtual ~AvatarImages() = default;

    virtual std::size_t BuiltInCount() const = 0;
    virtual std::string BuiltIn(std::size_t index) const = 0;
    // Shown where a picture cannot be had.
    virtual std::string DefaultAvatar() const = 0;
};

} // namespace core
