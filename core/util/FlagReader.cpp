/*
 * Steps through the arguments with one shared index, which Next and TakeValue both advance, so a
 * value taken separately is not seen again as a flag.
 */
#include "core/util/FlagReader.h"

#include <utility>

namespace core {

bool FlagReader::Next() {
    if (next_ >= arguments_.size())
        return false;
    flag_ = arguments_[next_++];
    inlineValue_.reset();
    // Splits at the first "=": "--a=b=c" gives "--a" and "b=c".
    if (size_t equals = flag_.find('='); flag_.rfind("--", 0) == 0 && equals != std::string::npos) {
        inlineValue_ = flag_.substr(equals + 1);
        flag_.resize(equals);
    }
    return true;
}

std::optional<std::string> FlagReader::TakeValue() {
    if (inlineValue_)
        return std::exchange(inlineValue_, std::nullopt);
    if (next_ >= arguments_.size())
        return std::nullopt;
    return arguments_[next_++];
}

} // namespace core
