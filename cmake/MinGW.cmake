# What both Windows cross builds share; the toolchain file that includes
# it sets YW_MINGW (the tool prefix), YW_MINGW_LINK (its own header flags)
# and YW_WINEARCH first.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model: GoogleTest needs std::mutex, which the win32
# model lacks.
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

# The C and C++ runtimes go into each .exe: nothing needs to stand beside it.
# The headers: a program for Windows 6.0 (Vista) and later, loaded at a
# random address (its relocations kept), with data that cannot run as code.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ \
-Wl,--major-subsystem-version,6,--minor-subsystem-version,0 \
-Wl,--dynamicbase,--nxcompat${YW_MINGW_LINK}")

# One Wine prefix per build directory, never the user's own.
set(YW_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run;--prefix;${YW_WINEPREFIX};--arch;${YW_WINEARCH}")
