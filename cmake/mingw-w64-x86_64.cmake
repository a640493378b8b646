# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix-thread flavour (std::thread
# and std::mutex work as on Linux). LEVORNE_WINDOWS_PREFIX names the folder where SDL2, libpng
# and GoogleTest were built for Windows; libraries are looked for there and in mingw-w64's own
# tree, never on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LEVORNE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEVORNE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEVORNE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LEVORNE_MINGW}-windres)

if(NOT LEVORNE_WINDOWS_PREFIX AND DEFINED ENV{LEVORNE_WINDOWS_PREFIX})
  set(LEVORNE_WINDOWS_PREFIX $ENV{LEVORNE_WINDOWS_PREFIX})
endif()
# The checks CMake compiles read this file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LEVORNE_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${LEVORNE_MINGW} ${LEVORNE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static zlib (libz.a, not zlib1.dll's import library), and libgcc, libstdc++ and
# winpthread linked into each program: a program needs no DLL but SDL2's.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The tests run the cross-built programs under wine's 64-bit loader (make test-windows).
if(CMAKE_HOST_UNIX AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(LEVORNE_WINE64 NAMES wine64 PATHS /usr/lib/wine)
  if(LEVORNE_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LEVORNE_WINE64})
  endif()
endif()
