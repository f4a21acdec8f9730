# Installation and the CMake package for library users. The Debian packages
# are built from debian/ with dpkg-buildpackage, which splits this install tree.
include(CMakePackageConfigHelpers)

install(TARGETS stavewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The man page header carries the project's version and release date.
configure_file(${PROJECT_SOURCE_DIR}/docs/stavewise.1 ${PROJECT_BINARY_DIR}/stavewise.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stavewise.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/completions/stavewise.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME stavewise)

# The encoders as a library: headers keep their family folders, so users write
# #include "eanupc/EAN13.h" exactly as the project's own sources do.
install(TARGETS stavewise_core EXPORT stavewiseTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise
        FILES_MATCHING PATTERN "*.h"
        PATTERN "cli" EXCLUDE)
set(STAVEWISE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stavewise)
install(EXPORT stavewiseTargets NAMESPACE stavewise:: DESTINATION ${STAVEWISE_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/stavewiseConfig.cmake.in
  ${PROJECT_BINARY_DIR}/stavewiseConfig.cmake INSTALL_DESTINATION ${STAVEWISE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stavewiseConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stavewiseConfig.cmake ${PROJECT_BINARY_DIR}/stavewiseConfigVersion.cmake
        DESTINATION ${STAVEWISE_CMAKE_DIR})
