#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the run on a broken property, so libFuzzer keeps the input that broke it.
inline void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
