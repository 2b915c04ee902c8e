# The target orvenda_assets makes everything that the client reads at run time, in the build's assets/ folder:
#
#   art/groups.txt, art/<group>/   one atlas for each folder of assets/art (tools/atlas/main.cpp has the format)
#   fonts/                         the four typefaces, from their Debian packages
#   data/                          a copy of assets/data
#   orvenda.toml, icon.png         the build settings and the window's icon
#   manifest.txt                   the names of all the others
#
# Another step joins it with add_dependencies(orvenda_assets ...) and writes below ORVENDA_ASSETS_DIR.
set(ORVENDA_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Rasterising is the slow part, so its results are kept by content, for every preset and clone on the machine.
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(cache_home $ENV{XDG_CACHE_HOME})
elseif(IS_DIRECTORY "$ENV{HOME}")
  set(cache_home $ENV{HOME}/.cache)
else()
  set(cache_home ${PROJECT_BINARY_DIR}/cache)
endif()
set(ORVENDA_ART_CACHE ${cache_home}/orvenda/art CACHE PATH "Where rasterised pictures are kept between builds")
execute_process(COMMAND ${RSVG_CONVERT} --version OUTPUT_VARIABLE rsvg_version)
string(REGEX MATCH "[0-9.]+" rsvg_version "${rsvg_version}")

set(asset_files "")

function(orvenda_copy_asset source name)
  add_custom_command(OUTPUT ${ORVENDA_ASSETS_DIR}/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ORVENDA_ASSETS_DIR}/${name} COMMENT "Copying ${name}" VERBATIM)
  set(asset_files ${asset_files} ${ORVENDA_ASSETS_DIR}/${name} PARENT_SCOPE)
endfunction()

set(fonts /usr/share/fonts/truetype)
orvenda_copy_asset(${fonts}/vollkorn/Vollkorn-Bold.ttf fonts/title.ttf)
orvenda_copy_asset(${fonts}/roboto/unhinted/RobotoCondensed-Regular.ttf fonts/body.ttf)
orvenda_copy_asset(${fonts}/roboto/unhinted/RobotoCondensed-Bold.ttf fonts/body_bold.ttf)
orvenda_copy_asset(${fonts}/dejavu/DejaVuSans.ttf fonts/fallback.ttf)

orvenda_copy_asset(${PROJECT_SOURCE_DIR}/config/orvenda.toml orvenda.toml)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/data/*)
foreach(name ${data_files})
  orvenda_copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(TRANSFORM pictures REPLACE "/.*" "" OUTPUT_VARIABLE groups)
list(REMOVE_DUPLICATES groups)
foreach(group ${groups})
  set(members ${pictures})
  list(FILTER members INCLUDE REGEX "^${group}/")
  list(TRANSFORM members PREPEND ${art}/)
  set(atlas ${ORVENDA_ASSETS_DIR}/art/${group})
  add_custom_command(OUTPUT ${atlas}/index.txt DEPENDS orvenda-atlas ${members}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${atlas}
    COMMAND orvenda-atlas ${ORVENDA_ART_CACHE}/${rsvg_version} ${art}/${group} ${atlas} ${members}
    COMMENT "Packing the ${group} atlas" VERBATIM)
  list(APPEND asset_files ${atlas}/index.txt)
endforeach()
list(JOIN groups "\n" group_lines)
file(CONFIGURE OUTPUT ${ORVENDA_ASSETS_DIR}/art/groups.txt CONTENT "${group_lines}\n")

add_custom_command(OUTPUT ${ORVENDA_ASSETS_DIR}/icon.png DEPENDS ${art}/kit/app_icon.svg
  COMMAND ${RSVG_CONVERT} -o ${ORVENDA_ASSETS_DIR}/icon.png ${art}/kit/app_icon.svg COMMENT "Drawing the icon" VERBATIM)

add_custom_target(orvenda_assets ALL DEPENDS ${asset_files} ${ORVENDA_ASSETS_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/cmake/manifest.cmake WORKING_DIRECTORY ${ORVENDA_ASSETS_DIR}
  COMMENT "Listing the assets" VERBATIM)
install(DIRECTORY ${ORVENDA_ASSETS_DIR}/ DESTINATION share/orvenda)
