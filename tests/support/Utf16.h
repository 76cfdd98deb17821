#pragma once

#include "tools/loopback/Utf16.h"

namespace testsupport {

using loopback::Utf16ToUtf8;
using loopback::Utf8ToUtf16;

} // namespace testsupport
