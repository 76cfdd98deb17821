add_compile_options(-Wall -Wextra -Wpedantic)

if(CASINO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets link libFuzzer themselves; everything they link is built with coverage and the sanitizers,
# so the fuzzer is guided through, and stops at faults in, the libraries as well.
if(CASINO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
