#pragma once

#include <stdexcept>

namespace core {

// A frame that cannot be written or read as asked: a read past the end of the body, a negative count from the
// wire, a frame too short to have a code, or a field too long for its encoding. The reader or writer is left as
// it was before the failed call.
class MessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace core
