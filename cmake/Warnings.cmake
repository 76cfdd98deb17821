add_compile_options(-Wall -Wextra -Wpedantic)

# AddressSanitizer and UndefinedBehaviorSanitizer, for the sanitized test road and for fuzzing. With CASINO_FUZZ
# (clang) everything is also built with coverage for libFuzzer, so the fuzz targets link against the same
# libraries the sanitized tests run: the fuzzer is guided through, and stops at faults in, the libraries as well.
# Under coverage the function-type check of UBSan is left out: clang 14 cannot assemble some coroutine code with
# coverage counters ("Cannot represent a difference across sections").
set(CASINO_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize=function)
if(CASINO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link ${CASINO_FUZZ_SANITIZERS} -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(${CASINO_FUZZ_SANITIZERS})
elseif(CASINO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CASINO_TSAN)
    # -Wno-tsan: Asio's fences are not seen by the sanitizer; its own mutexes order what they guard.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()
