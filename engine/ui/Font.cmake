# The UI's font: copies Comfortaa Bold (Debian package fonts-comfortaa) into the build tree's
# asset folder at build time, installs it beside the executable, and tells the engine where the
# build tree's assets are (BRIMVALE_ASSET_DIR, with a trailing slash). The engine looks in
# "<executable dir>/assets/" first, then there.
#
# Include after the brimvale_engine target exists:
#   include(${CMAKE_CURRENT_SOURCE_DIR}/ui/Font.cmake)

include(GNUInstallDirs)

set(BRIMVALE_FONT_SOURCE "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
    CACHE FILEPATH "The UI font (TrueType)")
set(BRIMVALE_ASSET_OUTPUT_DIR "${CMAKE_BINARY_DIR}/assets")
set(BRIMVALE_FONT_OUTPUT "${BRIMVALE_ASSET_OUTPUT_DIR}/fonts/Comfortaa-Bold.ttf")

target_compile_definitions(brimvale_engine PRIVATE BRIMVALE_ASSET_DIR="${BRIMVALE_ASSET_OUTPUT_DIR}/")

if(EXISTS "${BRIMVALE_FONT_SOURCE}")
  add_custom_command(
    OUTPUT "${BRIMVALE_FONT_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${BRIMVALE_ASSET_OUTPUT_DIR}/fonts"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${BRIMVALE_FONT_SOURCE}" "${BRIMVALE_FONT_OUTPUT}"
    DEPENDS "${BRIMVALE_FONT_SOURCE}"
    COMMENT "Copying the UI font into the build tree")
  add_custom_target(brimvale_fonts ALL DEPENDS "${BRIMVALE_FONT_OUTPUT}")
  add_dependencies(brimvale_engine brimvale_fonts)
  install(FILES "${BRIMVALE_FONT_SOURCE}" DESTINATION "${CMAKE_INSTALL_BINDIR}/assets/fonts"
          RENAME "Comfortaa-Bold.ttf" OPTIONAL)
else()
  message(WARNING "UI font not found at ${BRIMVALE_FONT_SOURCE} (install fonts-comfortaa); text will not be drawn")
endif()
