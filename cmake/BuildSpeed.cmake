# What keeps the builds of `make test` short as the code grows.

# Line tables are enough for backtraces and the sanitizers' reports, and much cheaper to build than full debug
# information (the Beast and Asio templates above all). CASINO_FULL_DEBUG_INFO keeps the full one for a debugger.
option(CASINO_FULL_DEBUG_INFO "Full debug information (local variables) where the build type has any" OFF)
if(NOT CASINO_FULL_DEBUG_INFO AND CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    add_compile_options(-g1)
endif()

# casino_precompile(<target> <header>...): parses heavy library headers once per target instead of once per file.
function(casino_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
