# The WebAssembly module and the npm package around it (bindings/web). The
# module is a separate CMake build with its own toolchain file, run from this
# one; where clang cannot build for wasm32-wasi, it is skipped and the web
# tests report themselves skipped.
option(STAVEWISE_WEB "Build the WebAssembly module and the npm package in bindings/web" ON)
if(NOT STAVEWISE_WEB)
  return()
endif()

set(STAVEWISE_WEB_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/bindings/web)
set(STAVEWISE_WEB_STAGE ${PROJECT_BINARY_DIR}/web/stavewise)

# A C++ program that uses std::string, linked as the module is: this needs
# wasi-libc, the wasm32 libc++ and compiler-rt, and wasm-ld.
find_program(STAVEWISE_WASM_CXX NAMES clang++-14 clang++)
set(probe_result 1)
set(probe_error "clang++ not found")
if(STAVEWISE_WASM_CXX)
  set(probe ${PROJECT_BINARY_DIR}/wasm-probe)
  file(WRITE ${probe}.cpp "#include <string>\nint probe(int n) { return static_cast<int>(std::string(static_cast<unsigned>(n), 'x').size()); }\n")
  execute_process(COMMAND ${STAVEWISE_WASM_CXX} --target=wasm32-wasi -mexec-model=reactor -Wl,--export=_Z5probei
                          ${probe}.cpp -o ${probe}.wasm
                  RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_VARIABLE probe_error)
endif()
if(NOT probe_result EQUAL 0)
  string(STRIP "${probe_error}" probe_error)
  message(STATUS "WebAssembly module: skipped, clang cannot build for wasm32-wasi here "
                 "(needs clang, lld, wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32 and "
                 "libclang-rt-14-dev-wasm32); the web tests will report themselves skipped. The probe said:\n"
                 "${probe_error}")
  return()
endif()

# clang runs binaryen's wasm-opt after linking when it finds it, which takes a
# fifth off the module and keeps it under 64 KiB.
find_program(STAVEWISE_WASM_OPT wasm-opt)
if(NOT STAVEWISE_WASM_OPT)
  message(STATUS "WebAssembly module: binaryen's wasm-opt not found; the module will be larger (apt-get install binaryen)")
endif()

# The zint module is built from libzint's backend as Debian ships its source
# (apt-get source zint, after tools/deb-src.sh): by default the one unpacked
# under build/zint, as .ci/run and the README's set-up unpack it.
find_program(STAVEWISE_WASM_CC NAMES clang-14 clang)
file(GLOB zint_found ${CMAKE_CURRENT_SOURCE_DIR}/build/zint/zint-*/backend/gs1.c)
set(zint_default)
if(zint_found)
  list(GET zint_found 0 zint_default)
  get_filename_component(zint_default ${zint_default} DIRECTORY)
endif()
set(STAVEWISE_ZINT_BACKEND "${zint_default}" CACHE PATH "libzint's backend folder (zint source) for the WebAssembly zint module (GS1 check, libzint keywords)")
# A build configured before the source was unpacked finds it on its next run.
if(NOT STAVEWISE_ZINT_BACKEND AND zint_default)
  set_property(CACHE STAVEWISE_ZINT_BACKEND PROPERTY VALUE "${zint_default}")
endif()
if(NOT STAVEWISE_ZINT_BACKEND OR NOT EXISTS ${STAVEWISE_ZINT_BACKEND}/gs1.c OR NOT STAVEWISE_WASM_CC)
  message(STATUS "WebAssembly zint module: skipped, no zint source (bash tools/deb-src.sh; apt-get update; "
                 "mkdir -p build/zint; cd build/zint; apt-get source zint); the web GS1 and libzint keyword tests will report themselves skipped")
  set(STAVEWISE_ZINT_BACKEND "")
endif()

include(ExternalProject)
ExternalProject_Add(stavewise_wasm
  SOURCE_DIR ${STAVEWISE_WEB_SOURCE}/wasm
  BINARY_DIR ${PROJECT_BINARY_DIR}/wasm
  CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release
  CMAKE_CACHE_ARGS
    -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${STAVEWISE_WEB_SOURCE}/wasm/wasm32-wasi.cmake
    -DSTAVEWISE_WASM_CXX:FILEPATH=${STAVEWISE_WASM_CXX}
    -DSTAVEWISE_SOURCE_DIR:PATH=${CMAKE_CURRENT_SOURCE_DIR}
    -DSTAVEWISE_VERSION_INCLUDE:PATH=${PROJECT_BINARY_DIR}/include
    -DSTAVEWISE_LIBRARY_SOURCES:STRING=${STAVEWISE_LIBRARY_SOURCES}
    -DSTAVEWISE_WERROR:BOOL=${STAVEWISE_WERROR}
    -DSTAVEWISE_ZINT_BACKEND:PATH=${STAVEWISE_ZINT_BACKEND}
    -DSTAVEWISE_WASM_CC:FILEPATH=${STAVEWISE_WASM_CC}
    # The native build's flags (from CXXFLAGS and LDFLAGS, a sanitizer's, a
    # distribution's hardening) are for another target.
    -DCMAKE_CXX_FLAGS:STRING=
    -DCMAKE_C_FLAGS:STRING=
    -DCMAKE_EXE_LINKER_FLAGS:STRING=
  # The inner build is incremental, so asking it every time costs little and
  # picks up every change to the library's sources.
  BUILD_ALWAYS ON
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j 4
  BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/wasm/stavewise.wasm ${PROJECT_BINARY_DIR}/wasm/stavewise-zint.wasm
  INSTALL_COMMAND "")
set(STAVEWISE_WEB_MODULE ${PROJECT_BINARY_DIR}/wasm/stavewise.wasm)

# The package as npm packs it, in the build tree: the glue, the module, the
# fonts and the style sheet made from them. The tests and `npm pack` use it.
find_program(STAVEWISE_NODE node)
if(NOT STAVEWISE_NODE)
  message(STATUS "npm package: not staged, node not found; the web tests will report themselves skipped")
  return()
endif()
file(GLOB STAVEWISE_WEB_FILES CONFIGURE_DEPENDS ${STAVEWISE_WEB_SOURCE}/*.js ${STAVEWISE_WEB_SOURCE}/*.ts
     ${STAVEWISE_WEB_SOURCE}/*.json ${STAVEWISE_WEB_SOURCE}/*.md ${STAVEWISE_WEB_SOURCE}/demo/*
     ${STAVEWISE_WEB_SOURCE}/scripts/* ${CMAKE_CURRENT_SOURCE_DIR}/fonts/ttf/* ${CMAKE_CURRENT_SOURCE_DIR}/fonts/woff2/*)
add_custom_command(OUTPUT ${STAVEWISE_WEB_STAGE}/stavewise.css
  COMMAND ${STAVEWISE_NODE} ${STAVEWISE_WEB_SOURCE}/scripts/stage.mjs ${STAVEWISE_WEB_STAGE} ${STAVEWISE_WEB_MODULE}
  DEPENDS ${STAVEWISE_WEB_FILES} ${STAVEWISE_WEB_MODULE} stavewise_wasm
          $<$<BOOL:${STAVEWISE_ZINT_BACKEND}>:${PROJECT_BINARY_DIR}/wasm/stavewise-zint.wasm>
  COMMENT "Staging the npm package in ${STAVEWISE_WEB_STAGE}")
add_custom_target(stavewise_web ALL DEPENDS ${STAVEWISE_WEB_STAGE}/stavewise.css)
