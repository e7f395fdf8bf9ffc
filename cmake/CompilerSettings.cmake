if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Throng needs clang 19 or later, found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
        "(g++ 12 destroys the temporaries of a co_await twice.) Run ./play, which installs it.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# For stepping through in a debugger: nothing optimised away, and no sanitizer in the way.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g")
string(JOIN " " CMAKE_CXX_FLAGS_CHECK
    -O1 -gline-tables-only -fno-omit-frame-pointer -Werror
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    # Dropping the checks that AddressSanitizer repeats makes the build and the tests much faster.
    -fno-sanitize=vptr,alignment,object-size,pointer-overflow,null,function)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-overloaded-virtual -Wno-range-loop-construct
    -ffp-contract=off -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")

find_program(THRONG_LLD NAMES ld.lld-19 ld.lld REQUIRED)
add_link_options(--ld-path=${THRONG_LLD})

# Relative paths and a checksum in place of the precompiled header let all work trees share one cache.
find_program(THRONG_CCACHE ccache)
if(THRONG_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${THRONG_CCACHE})
endif()
