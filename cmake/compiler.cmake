# How everything is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Option structs are filled by naming only the fields that differ, hence the one warning that is off.
add_compile_options(-O1 -g1 -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

if(DROVANE_SANITIZE)
    add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined -Wl,--export-dynamic)
    add_library(leak-checking INTERFACE)
    target_sources(leak-checking INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/leak_checking.cpp>)
    link_libraries(leak-checking)
endif()

# These settings let checkouts in different folders share one cache, precompiled header included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# A target that only holds a precompiled header, for others to reuse.
function(drovane_precompiled name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <stdexcept>
        <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})

    # No two builds of the header give the same bytes, so the cache knows it by what went into it.
    get_target_property(headers ${name} PRECOMPILE_HEADERS)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${headers} ${library_versions}")
endfunction()
execute_process(COMMAND dpkg-query -W libstdc++-*-dev libfmt-dev libglm-dev libgtest-dev
    OUTPUT_VARIABLE library_versions)
drovane_precompiled(precompiled)
drovane_precompiled(precompiled-fast)
target_compile_options(precompiled-fast PRIVATE -O2)

# drovane_layer(FOLDER [FAST] [ON layers...] [USES libraries...]): the library of src/FOLDER.
# FAST is for the layers in which the time goes; the others compile sooner without it.
function(drovane_layer name)
    cmake_parse_arguments(LAYER "FAST" "" "ON;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/app/([a-z]+_)?main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${LAYER_ON} fmt::fmt PRIVATE ${LAYER_USES})
    if(LAYER_FAST AND NOT DROVANE_SANITIZE)
        target_compile_options(${name} PRIVATE -O2)
        target_precompile_headers(${name} REUSE_FROM precompiled-fast)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

function(drovane_program name main)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${main})
        add_executable(${name} ${CMAKE_SOURCE_DIR}/${main})
        target_link_libraries(${name} PRIVATE app)
        add_dependencies(${name} assets)
    endif()
endfunction()
