# Cross-compiling for wasm32-wasi with Debian's clang, wasi-libc and the wasm32
# libc++: the compiler finds that sysroot (/usr/lib/wasm32-wasi) on its own.
# CMake 3.25 has no WASI platform; Generic with an executable suffix does.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER ${STAVEWISE_WASM_CXX})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# C, for libzint's backend in the zint module.
if(STAVEWISE_WASM_CC)
  set(CMAKE_C_COMPILER ${STAVEWISE_WASM_CC})
  set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
endif()
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
