# Every library comes from the system; tools/setup/packages.txt lists the packages.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

# Declares the target Lib::<name> for the given pkg-config modules.
function(throng_system_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
endfunction()

throng_system_library(Bullet bullet)
throng_system_library(Curl libcurl)
throng_system_library(FreeType freetype2)
throng_system_library(Gles glesv2)
throng_system_library(OpenAL openal)
throng_system_library(Sdl sdl2)
throng_system_library(SdlImage SDL2_image)
throng_system_library(X11 x11)
throng_system_library(Yaml yaml-cpp)

find_library(THRONG_TINYGLTF tinygltf REQUIRED)
find_library(THRONG_MESHOPTIMIZER meshoptimizer REQUIRED)
# The default font travels with the game, which its licence allows as long as the licence goes with it. The engine
# finds it among the baked assets by this name.
find_file(THRONG_DEFAULT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
find_file(THRONG_DEFAULT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)
set(THRONG_DEFAULT_FONT_FILE Fonts/Quicksand-Bold.ttf)
