# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model, which has std::thread).
# Used by scripts/build-windows; the programs run under Wine through the emulator set below.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QARN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QARN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QARN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QARN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QARN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config files describe Linux libraries: never hand them to the Windows build.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${QARN_MINGW_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The compiler's own runtime (libstdc++, libgcc, winpthread) is linked in, so that the programs run
# under Wine without copying DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Test programs (and gtest's test listing) start through Wine; QARN_WINE_RUN names the wrapper.
if(QARN_WINE_RUN)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QARN_WINE_RUN})
endif()
