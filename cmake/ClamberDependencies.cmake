# Every dependency comes from Debian's packages; see scripts/install-deps.
find_package(SDL2 CONFIG REQUIRED)
# Debian's version file for SDL2_image is broken: never ask for a version.
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
if(CLAMBER_BUILD_TESTS)
    find_package(GTest CONFIG REQUIRED)
endif()
if(CLAMBER_BUILD_BENCH)
    find_package(benchmark CONFIG REQUIRED)
endif()

# tweeny ships neither a CMake nor a pkg-config file.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h)
add_library(clamber_tweeny INTERFACE)
if(TWEENY_INCLUDE_DIR)
    target_include_directories(clamber_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
    target_compile_definitions(clamber_tweeny INTERFACE CLAMBER_HAVE_TWEENY=1)
endif()
