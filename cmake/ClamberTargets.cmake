# Flags shared by every target of ours.
add_library(clamber_options INTERFACE)
target_compile_options(clamber_options INTERFACE -Wall -Wextra $<$<BOOL:${CLAMBER_WERROR}>:-Werror>
    $<$<CONFIG:Debug>:-foptimize-sibling-calls>)
target_include_directories(clamber_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(clamber_options INTERFACE
    CLAMBER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(CLAMBER_SANITIZE)
    target_compile_options(clamber_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(clamber_options INTERFACE -fsanitize=address,undefined)
endif()

# clamber_library(NAME DEPS dep...): a static library of every .cpp in the calling folder.
# A folder without .cpp files becomes an INTERFACE library.
function(clamber_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC clamber_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE clamber_options ${ARG_DEPS})
    endif()
endfunction()

# clamber_tests(NAME DEPS dep...): one GoogleTest executable of every .cpp in the calling folder.
function(clamber_tests name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        message(STATUS "${name}: no test sources yet")
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE clamber_options ${ARG_DEPS} clamber_test_support GTest::gmock)
    # Shared test helpers are included as "support/…".
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
