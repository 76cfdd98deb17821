#pragma once

#include "tools/loopback/CardTableFrames.h"

namespace testsupport {

// The card tables' layouts, to script a match on the ScriptedServer.
namespace cardtable = loopback::cardtable;

} // namespace testsupport
