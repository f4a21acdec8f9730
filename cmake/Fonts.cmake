# The barcode fonts. What gets installed are the generated copies kept in
# fonts/ttf and fonts/woff2, so building and installing never needs the font
# tool chain; the target `fonts` regenerates those copies after a table change,
# and the test fonts.reproducible checks that they match a fresh build.
set(STAVEWISE_FONT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/fonts)
file(GLOB STAVEWISE_TTF_FILES CONFIGURE_DEPENDS ${STAVEWISE_FONT_SOURCE_DIR}/ttf/*.ttf)
file(GLOB STAVEWISE_WOFF2_FILES CONFIGURE_DEPENDS ${STAVEWISE_FONT_SOURCE_DIR}/woff2/*.woff2)

# fontconfig and the Debian font policy look for TrueType fonts here.
install(FILES ${STAVEWISE_TTF_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/fonts/truetype/stavewise)
install(FILES ${STAVEWISE_WOFF2_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavewise/webfonts)

set(STAVEWISE_LICENSE_FILES ${PROJECT_SOURCE_DIR}/OFL.txt ${STAVEWISE_FONT_SOURCE_DIR}/OCR-B-NOTICE.txt)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  list(APPEND STAVEWISE_LICENSE_FILES ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
install(FILES ${STAVEWISE_LICENSE_FILES} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The generator needs Debian's python3 with its fontTools, not whichever
# python3 comes first on PATH.
find_program(STAVEWISE_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT STAVEWISE_FONT_PYTHON)
  find_program(STAVEWISE_FONT_PYTHON python3)
endif()
set(STAVEWISE_FONT_GENERATOR ${STAVEWISE_FONT_SOURCE_DIR}/build_fonts.py)

if(STAVEWISE_FONT_PYTHON)
  execute_process(COMMAND ${STAVEWISE_FONT_PYTHON} ${STAVEWISE_FONT_GENERATOR} --check
                  RESULT_VARIABLE font_tools_status OUTPUT_VARIABLE font_tools_message
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
else()
  set(font_tools_status 1)
  set(font_tools_message "cannot regenerate the fonts: no python3 (apt-get install python3 python3-fonttools python3-brotli fonts-ocr-b)")
endif()

if(font_tools_status EQUAL 0)
  add_custom_target(fonts
    COMMAND ${STAVEWISE_FONT_PYTHON} ${STAVEWISE_FONT_GENERATOR} ${STAVEWISE_FONT_SOURCE_DIR}
    COMMENT "Regenerating fonts/ttf and fonts/woff2 from the pattern tables"
    VERBATIM)
else()
  message(STATUS "Fonts: the kept copies are installed; ${font_tools_message}")
  add_custom_target(fonts
    COMMAND ${CMAKE_COMMAND} -E echo "${font_tools_message}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
