# One function for each kind of target. A target's sources are the .cpp files of its folder and of the
# subfolders that are not targets themselves.
#
#   kestrane_library(<name> [DEPENDS ...] [PRIVATE ...] [PACKAGES ...] [OPTIMISED])
#   kestrane_program(<name> ...)      the folder's main.cpp, linked with DEPENDS
#   kestrane_tests(<name> ... [SLOW]) a GoogleTest program; SLOW labels its tests "slow"
#
# PACKAGES are pkg-config modules, linked privately. OPTIMISED targets are built with -O2 in every preset:
# for number crunching that the build itself or every test waits for.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
# The tests and the benchmarks need test libraries that a build only for playing does without.
find_package(GTest QUIET)
pkg_check_modules(benchmark QUIET IMPORTED_TARGET benchmark)
if(GTest_FOUND AND benchmark_FOUND)
    set(KESTRANE_TESTS ON)
    include(GoogleTest)
else()
    set(KESTRANE_TESTS OFF)
    message(STATUS "Without GoogleTest and Google Benchmark: building the game, its server and tools, no tests")
endif()

add_library(kestrane_base INTERFACE)
target_include_directories(kestrane_base INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools
                                                   ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrane_base INTERFACE fmt::fmt)

# Everything that the build makes for the resource folder hangs on this target.
add_custom_target(resources ALL)

set(_standard_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numbers>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

function(_kestrane_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE kestrane_base)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

_kestrane_precompiled(precompiled ${_standard_headers})
if(KESTRANE_TESTS)
    _kestrane_precompiled(precompiled_tests ${_standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
endif()

function(kestrane_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            # CMake's own files must stay out of the folder of the made resources.
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE work_folder)
            string(REGEX REPLACE "^resources(.*)" "resource-work\\1" work_folder ${work_folder})
            add_subdirectory(${folder} ${work_folder})
        endforeach()
    endforeach()
endfunction()

function(_kestrane_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(REMOVE_ITEM sources main.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_kestrane_configure name precompiled)
    cmake_parse_arguments(ARG "OPTIMISED;SLOW" "" "DEPENDS;PRIVATE;PACKAGES" ${ARGN})
    target_link_libraries(${name} PUBLIC kestrane_base ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
    foreach(package IN LISTS ARG_PACKAGES)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${name} PRIVATE PkgConfig::${package})
    endforeach()
    if(ARG_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
    else()
        target_precompile_headers(${name} REUSE_FROM ${precompiled})
    endif()
endfunction()

function(kestrane_library name)
    _kestrane_sources(sources)
    add_library(${name} ${KESTRANE_LIBRARY_KIND} ${sources})
    _kestrane_configure(${name} precompiled ${ARGN})
endfunction()

function(kestrane_program name)
    add_executable(${name} main.cpp)
    _kestrane_configure(${name} precompiled ${ARGN})
endfunction()

function(kestrane_tests name)
    _kestrane_sources(sources)
    add_executable(${name} ${sources})
    _kestrane_configure(${name} precompiled_tests ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    set(label quick)
    if(SLOW IN_LIST ARGN)
        set(label slow)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         NO_PRETTY_VALUES PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()
