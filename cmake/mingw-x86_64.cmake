# Cross build of the 64-bit Windows programs with Debian's MinGW-w64 x86_64
# compiler; the programs (tests included) run under 64-bit Wine through
# scripts/wine-run, in a Wine prefix of their own inside the build directory.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: GoogleTest needs std::mutex, which the win32
# model lacks.
set(YW_MINGW x86_64-w64-mingw32)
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

# (time_t is 64 bits wide here by default.)

# The C and C++ runtimes go into each .exe: nothing needs to stand beside it.
# The headers as for 32 bits (the 64-bit linker marks every program
# large-address-aware itself, and has no option for it), and a random
# address from the whole 64-bit address space.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ \
-Wl,--major-subsystem-version,6,--minor-subsystem-version,0 \
-Wl,--dynamicbase,--nxcompat,--high-entropy-va")

# One Wine prefix per build directory, never the user's own; 64-bit.
set(YW_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the tests run in")
set(YW_WINEARCH win64 CACHE STRING "Wine architecture of the prefix")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run;--prefix;${YW_WINEPREFIX};--arch;${YW_WINEARCH}")
