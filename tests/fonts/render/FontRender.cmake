# The FreeType renderer the font tests and the font sheet draw with, defined by
# whichever includes this first (after finding FreeType). Without the tests it
# is built only for the font sheet.
if(NOT TARGET stavewise_font_render)
  add_library(stavewise_font_render STATIC ${CMAKE_CURRENT_LIST_DIR}/FontRender.cpp)
  target_include_directories(stavewise_font_render PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(stavewise_font_render PUBLIC Freetype::Freetype PRIVATE stavewise_warnings)
  if(NOT BUILD_TESTING)
    set_property(TARGET stavewise_font_render PROPERTY EXCLUDE_FROM_ALL ON)
  endif()
endif()
