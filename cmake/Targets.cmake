# What every file is compiled with.
add_library(throng-common INTERFACE)
target_include_directories(throng-common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(throng-common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_SILENT_WARNINGS)
target_link_libraries(throng-common INTERFACE glm::glm fmt::fmt)

# Precompiles system headers only, so that the result is the same in every work tree and rarely changes.
function(throng_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE throng-common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header records the folder it was made in, so it must not come from the shared cache.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

# REUSE_FROM would put this tree's absolute path on every command line, where ccache does not rewrite it.
function(throng_use_precompiled_header target name)
    get_target_property(folder ${name} BINARY_DIR)
    set(header ${folder}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE relative)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${relative}")
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${header})
    add_dependencies(${target} ${name})
endfunction()

set(THRONG_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
throng_precompiled_header(throng-pch ${THRONG_COMMON_HEADERS})

# Gives a target the .cpp files below a folder, and the common settings.
function(throng_sources target folder)
    cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH throng-pch)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC throng-common)
    throng_use_precompiled_header(${target} ${ARG_PCH})
endfunction()

# Makes a library of one folder of src/ (engine/base becomes engine-base) that sees every folder declared before it.
# Further arguments are the system libraries that the folder wraps.
function(throng_folder folder)
    string(REPLACE "/" "-" target ${folder})
    get_property(earlier GLOBAL PROPERTY THRONG_LAST_FOLDER)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${target} STATIC)
        throng_sources(${target} ${folder})
        target_link_libraries(${target} PUBLIC ${earlier} PRIVATE ${ARGN})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${earlier})
    endif()
    set_property(GLOBAL PROPERTY THRONG_LAST_FOLDER ${target})
endfunction()

# Closes a layer: a library of the files that lie directly in its folder, standing for the whole layer.
function(throng_layer layer)
    get_property(earlier GLOBAL PROPERTY THRONG_LAST_FOLDER)
    file(GLOB sources CONFIGURE_DEPENDS ${layer}/*.cpp)
    add_library(${layer} STATIC ${sources})
    target_link_libraries(${layer} PUBLIC ${earlier} throng-common)
    throng_use_precompiled_header(${layer} throng-pch)
    set_property(GLOBAL PROPERTY THRONG_LAST_FOLDER ${layer})
endfunction()

# Makes a program of the current folder: main.cpp, and a library of everything else that tests can link too.
function(throng_program program library)
    add_library(${library} STATIC)
    throng_sources(${library} ${CMAKE_CURRENT_SOURCE_DIR})
    get_target_property(sources ${library} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set_target_properties(${library} PROPERTIES SOURCES "${sources}")
    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${library})
endfunction()
