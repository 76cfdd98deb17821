add_compile_options(-Wall -Wextra -Wpedantic)

if(CASINO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CASINO_TSAN)
    # -Wno-tsan: Asio's fences are not seen by the sanitizer; its own mutexes order what they guard.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()

# The fuzz targets link libFuzzer themselves; everything they link is built with coverage and the sanitizers,
# so the fuzzer is guided through, and stops at faults in, the libraries as well. The function-type check of
# UBSan is left out: with coverage counters clang 14 cannot assemble some coroutine code ("Cannot represent a
# difference across sections").
set(CASINO_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize=function)
if(CASINO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link ${CASINO_FUZZ_SANITIZERS} -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(${CASINO_FUZZ_SANITIZERS})
endif()
