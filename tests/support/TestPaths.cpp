/*
 * Gives the fixture folder, fixed at compile time by CASINO_TEST_DATA_DIR.
 */
#include "tests/support/TestPaths.h"

namespace testsupport {

std::string DataDir() { return CASINO_TEST_DATA_DIR; }

} // namespace testsupport
