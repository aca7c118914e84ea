# The folder "assets" beside the programs: the content, the fonts and the sounds made from the content.

set(assets ${CMAKE_BINARY_DIR}/assets)
set(icons /usr/share/fonts-materialdesignicons-webfont)
file(MAKE_DIRECTORY ${assets}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${assets}/content SYMBOLIC)
file(CREATE_LINK /usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf ${assets}/fonts/persian.ttf SYMBOLIC)
file(CREATE_LINK /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf ${assets}/fonts/latin.ttf SYMBOLIC)
file(CREATE_LINK ${icons}/fonts/materialdesignicons-webfont.ttf ${assets}/fonts/icons.ttf SYMBOLIC)
file(CREATE_LINK ${icons}/css/materialdesignicons.css ${assets}/fonts/icons.css SYMBOLIC)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS content/sounds/* scripts/sounds/*.py)
if(EXISTS ${CMAKE_SOURCE_DIR}/scripts/make-sounds)
    add_custom_command(OUTPUT ${assets}/sounds.stamp
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-sounds ${assets}/sounds
        COMMAND ${CMAKE_COMMAND} -E touch ${assets}/sounds.stamp
        DEPENDS scripts/make-sounds ${sound_sources}
        COMMENT "Making the sounds")
    add_custom_target(assets ALL DEPENDS ${assets}/sounds.stamp)
else()
    add_custom_target(assets)
endif()
