#pragma once

#include "tools/loopback/FrameReader.h"

namespace testsupport {

using loopback::FrameError;
using loopback::FrameReader;

} // namespace testsupport
