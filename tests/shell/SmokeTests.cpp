/*
 * Passes once the test program builds and starts.
 */
#include <gtest/gtest.h>
TEST(ShellSmoke, Builds) { SUCCEED(); }
