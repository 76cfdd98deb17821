#pragma once

#include "tools/loopback/Frame.h"

namespace testsupport {

using loopback::Frame;

} // namespace testsupport
