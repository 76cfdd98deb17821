/*
 * Passes as soon as the test program builds, links and starts.
 */
#include <gtest/gtest.h>
TEST(CoreSmoke, Builds) { SUCCEED(); }
