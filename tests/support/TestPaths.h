#pragma once

#include <string>

namespace testsupport {

// The folder of test fixtures (certificates, sample assets) under tests/support/data.
std::string DataDir();

} // namespace testsupport
