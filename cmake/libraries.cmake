# The libraries, all from the packages that scripts/packages.txt lists.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 openal sndfile sqlite3 libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Flags that differ from the precompiled header's would keep it from being used. This one only repeats what the C
# library does anyway.
foreach(library PLATFORM HTTPLIB)
    get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(REMOVE_ITEM options -D_REENTRANT -pthread)
        set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()
