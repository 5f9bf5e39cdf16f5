# Cross build of the 32-bit Windows programs with Debian's MinGW-w64 i686
# compiler; the programs (tests included) run under Wine through
# scripts/wine-run, in a Wine prefix inside the build directory.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The posix thread model: GoogleTest needs std::mutex, which the win32
# model lacks.
set(YW_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${YW_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${YW_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${YW_MINGW}-windres)
set(CMAKE_AR ${YW_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${YW_MINGW}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${YW_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A 64-bit time_t, as on Linux and in every current Windows compiler:
# MinGW's 32-bit default would make the clock invalid after January 2038.
set(CMAKE_C_FLAGS_INIT "-D__MINGW_USE_VC2005_COMPAT")
set(CMAKE_CXX_FLAGS_INIT "-D__MINGW_USE_VC2005_COMPAT")

# The C and C++ runtimes go into each .exe: nothing needs to stand beside it.
# The headers: a program for Windows 6.0 (Vista) and later, which may use
# 4 GB of address space, loaded at a random address (its relocations kept),
# with data that cannot run as code.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ \
-Wl,--major-subsystem-version,6,--minor-subsystem-version,0 \
-Wl,--large-address-aware,--dynamicbase,--nxcompat")

# One Wine prefix per build directory, never the user's own.
set(YW_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run;--prefix;${YW_WINEPREFIX}")
