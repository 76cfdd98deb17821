#include "core/util/FlagReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each flag as read, with the value taken for it ("-" for a switch, "?" when no value was there).
std::vector<std::string> Read(const std::vector<std::string>& arguments, const std::vector<std::string>& switches) {
    core::FlagReader flags(arguments);
    std::vector<std::string> read;
    while (flags.Next()) {
        bool isSwitch = std::find(switches.begin(), switches.end(), flags.Flag()) != switches.end();
        std::string value = isSwitch ? (flags.HasInlineValue() ? "=!" : "-") : flags.TakeValue().value_or("?");
        read.push_back(flags.Flag() + " " + value);
    }
    return read;
}

TEST(FlagReader, ReadsSeparateAndInlineValuesAndSwitches) {
    EXPECT_EQ(Read({"--port", "0", "--host=::1", "--check", "--file=a=b"}, {"--check"}),
              (std::vector<std::string>{"--port 0", "--host ::1", "--check -", "--file a=b"}));
    EXPECT_EQ(Read({"--check=yes", "--empty=", "--last"}, {"--check"}),
              (std::vector<std::string>{"--check =!", "--empty ", "--last ?"}));
    // Only a "--" flag has an inline value; the argument after a flag is its value, whatever it looks like.
    EXPECT_EQ(Read({"-x=1", "--name", "--name", "--check"}, {"--check"}),
              (std::vector<std::string>{"-x=1 --name", "--name --check"}));
    EXPECT_TRUE(Read({}, {}).empty());
}

} // namespace
