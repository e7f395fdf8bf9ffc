# Prefers clang unless the caller chose a compiler. Must run before project().
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(THRONG_CLANG NAMES clang++-19 clang++)
    if(THRONG_CLANG)
        set(CMAKE_CXX_COMPILER ${THRONG_CLANG})
    endif()
endif()
