#pragma once

#include <any>
#include <vector>

namespace shell {

// The arguments a screen hands to a popup or panel it opens: a list of values of any type, often empty. The
// receiver checks each value's type before it reads it.
using BoxedValues = std::vector<std::any>;

} // namespace shell
