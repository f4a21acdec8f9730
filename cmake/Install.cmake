# Installation and the CMake package for library users. The Debian packages
# are built from debian/ with dpkg-buildpackage, which splits this install tree.
include(CMakePackageConfigHelpers)

install(TARGETS stavewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The kept man page reads as it is (man -l docs/stavewise.1) and names no
# release; the built and installed copy's header carries the project's
# version and release date.
set(STAVEWISE_MAN_PAGE ${PROJECT_SOURCE_DIR}/docs/stavewise.1)
set(STAVEWISE_MAN_HEADER ".TH STAVEWISE 1 \"\" \"stavewise\" \"User Commands\"")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STAVEWISE_MAN_PAGE})
file(READ ${STAVEWISE_MAN_PAGE} STAVEWISE_MAN_TEXT)
string(FIND "${STAVEWISE_MAN_TEXT}" "\n${STAVEWISE_MAN_HEADER}\n" STAVEWISE_MAN_AT)
if(STAVEWISE_MAN_AT EQUAL -1)
  message(FATAL_ERROR "docs/stavewise.1 has no header line ${STAVEWISE_MAN_HEADER}")
endif()
string(REPLACE "${STAVEWISE_MAN_HEADER}"
  ".TH STAVEWISE 1 \"${STAVEWISE_RELEASE_DATE}\" \"stavewise ${PROJECT_VERSION}\" \"User Commands\""
  STAVEWISE_MAN_TEXT "${STAVEWISE_MAN_TEXT}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/stavewise.1 CONTENT "${STAVEWISE_MAN_TEXT}")
install(FILES ${PROJECT_BINARY_DIR}/stavewise.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/completions/stavewise.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME stavewise)

# The library. What is public and stable: the C interface (stavewise.h,
# version.h) in both libraries, and for C++ the encoder classes with what their
# declarations need, in the static library only. The family helpers, the
# exactness checks and the fast paths are the classes' inside and are not
# installed.
install(TARGETS stavewise_core stavewise_shared EXPORT stavewiseTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development)
install(FILES ${PROJECT_SOURCE_DIR}/include/stavewise/stavewise.h ${PROJECT_BINARY_DIR}/include/stavewise/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise)
foreach(family code128 code39 discrete twoof5 eanupc gs1 postal databar matrix)
  file(GLOB headers ${PROJECT_SOURCE_DIR}/src/${family}/*.h)
  list(FILTER headers EXCLUDE REGEX "(Common|Exact|Short)\\.h$")
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise/${family})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/common/AppendBuffer.h ${PROJECT_SOURCE_DIR}/src/common/UnicodeToUTF8.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise/common)
# The two-dimensional classes hold their libzint settings and give their
# refusal as the GS1 check's verdict.
install(FILES ${PROJECT_SOURCE_DIR}/src/matrix/MatrixCommon.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise/matrix)
# The verdict the DataBar classes libzint encodes give of their data.
install(FILES ${PROJECT_SOURCE_DIR}/src/gs1check/Gs1Check.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavewise/gs1check)

# pkg-config finds the shared library; --static adds what the static one needs.
# The prefix is found from the file's own place, so the tree can be moved.
file(RELATIVE_PATH STAVEWISE_PC_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
string(REGEX REPLACE "/$" "" STAVEWISE_PC_PREFIX "${STAVEWISE_PC_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/stavewise.pc.in ${PROJECT_BINARY_DIR}/stavewise.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stavewise.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(STAVEWISE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stavewise)
install(EXPORT stavewiseTargets NAMESPACE stavewise:: DESTINATION ${STAVEWISE_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/stavewiseConfig.cmake.in
  ${PROJECT_BINARY_DIR}/stavewiseConfig.cmake INSTALL_DESTINATION ${STAVEWISE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stavewiseConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stavewiseConfig.cmake ${PROJECT_BINARY_DIR}/stavewiseConfigVersion.cmake
        DESTINATION ${STAVEWISE_CMAKE_DIR})
