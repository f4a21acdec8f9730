# The fonts as shipped: the kept copies equal a fresh build of their tables,
# and once installed fontconfig finds every family by its name. Both scripts
# exit 77 when a tool they need is missing, which CTest reports as skipped.
add_test(NAME fonts.reproducible
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/reproducible.sh "${STAVEWISE_FONT_PYTHON}" ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
add_test(NAME fonts.fontconfig COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fontconfig.sh ${PROJECT_BINARY_DIR}
         ${PROJECT_SOURCE_DIR}/README.md)
set_tests_properties(fonts.reproducible fonts.fontconfig PROPERTIES SKIP_RETURN_CODE 77)
# cmake --install writes install_manifest.txt into the build tree, as the
# install tests do.
set_tests_properties(fonts.fontconfig PROPERTIES RESOURCE_LOCK build_install)
