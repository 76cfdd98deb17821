#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// Walks a program's arguments of the forms "--flag value", "--flag=value" and "--switch", one flag at a time.
//
//     FlagReader flags(arguments);
//     while (flags.Next())
//         if (flags.Flag() == "--port") port = flags.TakeValue();
class FlagReader {
public:
    explicit FlagReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    // Moves to the next argument; false once every argument is read.
    bool Next();
    // The current argument without an inline "=value" (only a "--" argument has one).
    const std::string& Flag() const { return flag_; }
    bool HasInlineValue() const { return inlineValue_.has_value(); }
    // The value of the current flag: the text after "=", or else the next argument, which is then taken. Nothing
    // when there is neither.
    std::optional<std::string> TakeValue();

private:
    const std::vector<std::string>& arguments_;
    size_t next_ = 0;
    std::string flag_;
    std::optional<std::string> inlineValue_;
};

} // namespace core
